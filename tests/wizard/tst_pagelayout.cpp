// The pages are laid out, not placed in pixels: in English every control
// stands where the 625 x 448 window has always had it, and with the texts of
// a longer language each label, button and group title gets the width its
// text needs (the window grows for them) and no control overlaps another.

#include "TypicalRun.h"
#include "WizardDriver.h"

#include "ui/EditGrid.h"
#include "ui/ImpGrid.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTranslator>

namespace {

// Every text of the program about 40 % longer: each second letter of a word
// doubled ("&Next >>" reads "&Neextt >>"), the key after '&', "%1" and markup
// left as they are. Qt's own texts stay English.
class TLongerTexts : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        if (!source || !*source || (context && context[0] == 'Q'))
            return QString();
        const QString text = QString::fromUtf8(source);
        QString longer;
        int letters = 0;
        bool markup = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            longer += c;
            if (c == u'<' && i + 1 < text.size() && (text[i + 1].isLetter() || text[i + 1] == u'/'))
                markup = true;
            else if (c == u'>')
                markup = false;
            if (c == u'%' && i + 1 < text.size()) {
                longer += text[++i];
                continue;
            }
            if (!c.isLetter()) {
                letters = 0;
                continue;
            }
            if (!markup && ++letters % 2 == 0)
                longer += c;
        }
        return longer;
    }
};

QString Plain(QString text)
{
    return text.remove(u'&');
}

// Why a control's text does not fit its width, or an empty text.
QString TextCut(const QWidget* w)
{
    const QStyle* style = w->style();
    const QFontMetrics fm = w->fontMetrics();
    int needed = 0;
    QString text;
    if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
        text = box->title();
        // The style's least width for the title beside the frame's corners.
        needed = std::max(fm.horizontalAdvance(Plain(text)), box->minimumSizeHint().width());
    } else if (const auto* check = qobject_cast<const QCheckBox*>(w)) {
        text = check->text();
        needed = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w)
                 + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w)
                 + fm.horizontalAdvance(Plain(text));
    } else if (const auto* radio = qobject_cast<const QRadioButton*>(w)) {
        text = radio->text();
        needed = style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w)
                 + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w)
                 + fm.horizontalAdvance(Plain(text));
    } else if (const auto* button = qobject_cast<const QPushButton*>(w)) {
        text = button->text();
        needed = fm.horizontalAdvance(Plain(text)) + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w)
                 + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w);
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
        text = label->text();
        if (label->wordWrap() || Qt::mightBeRichText(text))
            return QString();
        // What the label has inside its frame and margins.
        needed = fm.horizontalAdvance(Plain(text)) + 2 * label->margin()
                 + (label->width() - label->contentsRect().width());
    } else {
        return QString();
    }
    if (text.isEmpty() || needed <= w->width())
        return QString();
    return QStringLiteral("%1 \"%2\" needs %3 pixels, has %4")
        .arg(w->objectName(), text)
        .arg(needed)
        .arg(w->width());
}

// The headings of the power grid that do not fit their columns, and the
// words of the antenna grid's captions (which wrap) that do not.
QStringList HeadingsCut(const QWidget* page)
{
    QStringList cut;
    for (const TEditGrid* grid : page->findChildren<TEditGrid*>()) {
        const QHeaderView* header = grid->horizontalHeader();
        const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int col = 1; col <= grid->Cols(); ++col) {
            const QString heading = grid->Column(col).Heading;
            if (header->fontMetrics().horizontalAdvance(heading) + 2 * margin > grid->columnWidth(col - 1))
                cut << QStringLiteral("heading \"%1\" in %2 pixels").arg(heading).arg(grid->columnWidth(col - 1));
        }
    }
    for (const TImpGrid* grid : page->findChildren<TImpGrid*>()) {
        for (int col = 1; col < grid->ColCount(); ++col) {
            // Drawn 2 pixels inside the cell, which has a line at its right.
            const int room = grid->ColWidths(col) - 5;
            for (const QString& word : grid->Cells(col, 0).split(u' ', Qt::SkipEmptyParts))
                if (grid->fontMetrics().horizontalAdvance(word) > room)
                    cut << QStringLiteral("caption word \"%1\" in %2 pixels").arg(word).arg(room);
        }
    }
    return cut;
}

// Widgets whose children are their own business (scroll bars, viewports,
// editors).
bool Composite(const QWidget* w)
{
    return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w);
}

QString Name(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The visible children of parent that overlap each other or stand out of
// it, and so on down the tree.
void FindOverlaps(const QWidget* parent, QStringList& found)
{
    QList<const QWidget*> children;
    for (const QObject* o : parent->children())
        if (const auto* w = qobject_cast<const QWidget*>(o); w && !w->isWindow() && w->isVisible())
            children << w;
    for (qsizetype i = 0; i < children.size(); ++i) {
        const QWidget* w = children[i];
        if (!parent->rect().contains(w->geometry()))
            found << QStringLiteral("%1 out of %2").arg(Name(w), Name(parent));
        for (qsizetype j = i + 1; j < children.size(); ++j)
            if (w->geometry().intersects(children[j]->geometry()))
                found << QStringLiteral("%1 over %2").arg(Name(w), Name(children[j]));
        if (!Composite(w))
            FindOverlaps(w, found);
    }
}

} // namespace

class TestPageLayout : public QObject, public TWindowFixture
{
    Q_OBJECT

private slots:
    void init() { SetUp(); }
    void cleanup()
    {
        if (FLonger) {
            QCoreApplication::removeTranslator(FLonger.get());
            FLonger.reset();
        }
        TearDown();
    }
    void englishPlacement_data();
    void englishPlacement();
    void longerTexts_data();
    void longerTexts();

private:
    // The window on a page of the typical run (on page 1 by channels or by
    // frequencies).
    void OpenOnPage(int page, bool byFrequency);
    QWidget* Page() const { return FWindow->findChild<QStackedWidget*>(QStringLiteral("Wizard"))->currentWidget(); }

    std::unique_ptr<QTranslator> FLonger;
};

void TestPageLayout::OpenOnPage(int page, bool byFrequency)
{
    Open();
    QVERIFY(FWindow->OpenConfigurationFile(TypicalConfigurationFile()));
    QCOMPARE(FWindow->Navigation().Page(), 5);
    const char* backs[] = {"", "btnBackToFirstPage", "btnBackToSecondPage", "btnBackToThirdPage",
                           "btnBackToFourthPage"};
    for (int from = 5; from > page; --from)
        FDriver->Click(backs[from - 1]);
    QCOMPARE(FWindow->Navigation().Page(), page);
    if (byFrequency)
        QTest::mouseClick(FDriver->Find<QRadioButton>(QStringLiteral("rgSelectionTypeItem1")), Qt::LeftButton);
}

void TestPageLayout::englishPlacement_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("byFrequency");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place"); // in the window

    const auto row = [](const char* tag, int page, bool byFrequency, const char* name, QRect place) {
        QTest::newRow(tag) << page << byFrequency << QString::fromLatin1(name) << place;
    };
    row("caption", 1, false, "lblMainCaption", QRect(10, 25, 577, 30));
    row("page", 1, false, "TabSheet1", QRect(0, 55, 625, 393));
    row("market", 1, false, "rgMarket", QRect(12, 65, 190, 96));
    row("market item", 1, false, "rgMarketItem2", QRect(27, 132, 164, 19));
    row("selection type", 1, false, "rgSelectionType", QRect(12, 171, 190, 74));
    row("channels", 1, false, "pnlChannels", QRect(214, 65, 196, 330));
    row("channel list", 1, false, "lbxChannels", QRect(225, 90, 174, 294));
    row("frequencies", 1, true, "pnlFrequency", QRect(214, 65, 196, 330));
    // Inside the frequency panel the style's label and list heights count:
    // Windows' are smaller than Fusion's.
#ifdef Q_OS_WIN
    row("ending frequency", 1, true, "cbxEndFrequency", QRect(229, 166, 166, 22));
#else
    row("ending frequency", 1, true, "cbxEndFrequency", QRect(229, 172, 166, 22));
#endif
    row("max range", 1, false, "MPLabel1", QRect(422, 71, 190, 24));
    row("range box", 1, false, "Panel1", QRect(422, 105, 190, 110));
    row("back 1", 1, false, "btnDisabledBack", QRect(449, 414, 75, 25));
    row("next 1", 1, false, "btnNextToSecondPage", QRect(529, 414, 75, 25));
    row("power panel", 2, false, "Panel4", QRect(4, 55, 609, 333));
    row("instructions band", 2, false, "Panel3", QRect(6, 57, 605, 63));
    row("instructions", 2, false, "RTFLabel1", QRect(68, 61, 353, 54));
    row("power grid", 2, false, "grdChannels", QRect(66, 143, 492, 119));
    row("note", 2, false, "RTFLabel2", QRect(66, 279, 320, 17));
    row("next 2", 2, false, "btnNextToThirdPage", QRect(529, 414, 75, 25));
    row("count", 3, false, "lblAvailableAntennas", QRect(4, 59, 609, 23));
    row("antenna grid", 3, false, "grdAntennas", QRect(4, 87, 609, 303));
    row("combined power", 3, false, "lblCombinedPower", QRect(8, 416, 196, 21));
    row("show uncarried", 3, false, "chkShowUncarried", QRect(206, 416, 236, 21));
    row("back 3", 3, false, "btnBackToSecondPage", QRect(449, 414, 75, 25));
    row("next 4", 4, false, "btnNextToFifthPage", QRect(529, 414, 75, 25));
    row("finish", 5, false, "btnNextToSixthPage", QRect(529, 414, 75, 25));
}

// In English the window is 625 x 448 and the controls stand where they
// always have, within 2 pixels.
void TestPageLayout::englishPlacement()
{
    QFETCH(int, page);
    QFETCH(bool, byFrequency);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    OpenOnPage(page, byFrequency);
    QCOMPARE(FWindow->size(), QSize(625, 448));
    const QWidget* w = FDriver->Find<QWidget>(name);
    QVERIFY(w->isVisible());
    if (page == 2) {
        // The instructions are as tall as their text needs with the host's
        // fonts: 54 pixels with the program's font here, a few more with
        // Windows' fonts; what stands below them moves down with them.
        const int extra = FDriver->Find<QWidget>(QStringLiteral("RTFLabel1"))->height() - 54;
#ifndef Q_OS_WIN
        QCOMPARE(extra, 0);
#endif
        if (name == u"Panel3" || name == u"RTFLabel1")
            place.setHeight(place.height() + extra);
        else if (name == u"grdChannels" || name == u"RTFLabel2")
            place.translate(0, extra);
    }
    const QRect is(w->mapTo(FWindow.get(), QPoint(0, 0)), w->size());
    QVERIFY2(qAbs(is.left() - place.left()) <= 2 && qAbs(is.top() - place.top()) <= 2
                 && qAbs(is.right() - place.right()) <= 2 && qAbs(is.bottom() - place.bottom()) <= 2,
             qPrintable(QStringLiteral("%1, %2 %3 x %4").arg(is.x()).arg(is.y()).arg(is.width()).arg(is.height())));
    if (name == u"grdChannels") {
        // Each column as designed.
        const auto* grid = FDriver->PowerGrid();
        const QList<int> widths = {69, 83, 125, 63, 135};
        for (int col = 0; col < widths.size(); ++col)
            QCOMPARE(grid->columnWidth(col), widths[col]);
    }
}

void TestPageLayout::longerTexts_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("byFrequency");
    QTest::addColumn<bool>("wholePage"); // or only the navigation buttons (pages 4 and 5)

    QTest::newRow("page 1 by channels") << 1 << false << true;
    QTest::newRow("page 1 by frequencies") << 1 << true << true;
    QTest::newRow("page 2") << 2 << false << true;
    QTest::newRow("page 3") << 3 << false << true;
    QTest::newRow("page 4 navigation") << 4 << false << false;
    QTest::newRow("page 5 navigation") << 5 << false << false;
}

// Texts 40 % longer: every label, button and group title of the page (and
// the caption) as wide as its text needs, nothing over or out of another;
// the window at least as large as designed, and of a fixed size.
void TestPageLayout::longerTexts()
{
    QFETCH(int, page);
    QFETCH(bool, byFrequency);
    QFETCH(bool, wholePage);
    FLonger = std::make_unique<TLongerTexts>();
    QCoreApplication::installTranslator(FLonger.get());
    OpenOnPage(page, byFrequency);
    QCOMPARE(FDriver->Button("btnBackToFirstPage")->text(), QStringLiteral("<< &Baackk"));
    QVERIFY(FWindow->width() > 625); // the navigation row of page 3 needs more
    QVERIFY(FWindow->height() >= 448);
    QCOMPARE(FWindow->minimumSize(), FWindow->maximumSize());
    if (const QString folder = qEnvironmentVariable("QVX_SCREENSHOTS"); !folder.isEmpty())
        FWindow->grab().save(folder + QStringLiteral("/longer-%1.png").arg(QTest::currentDataTag()).replace(u' ', u'-'));

    QStringList cut;
    QList<QWidget*> controls = Page()->findChildren<QWidget*>();
    controls << FDriver->Find<QLabel>(QStringLiteral("lblMainCaption"));
    for (QWidget* w : controls) {
        if (!w->isVisible() || (!wholePage && !qobject_cast<QPushButton*>(w)))
            continue;
        if (const QString why = TextCut(w); !why.isEmpty())
            cut << why;
    }
    if (wholePage)
        cut << HeadingsCut(Page());
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
    QStringList overlaps;
    FindOverlaps(FWindow->centralWidget(), overlaps);
    if (!wholePage)
        overlaps = overlaps.filter(QStringLiteral("btn"));
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(u'\n')));
}

QVX_GUI_TEST_MAIN(TestPageLayout)
#include "tst_pagelayout.moc"
