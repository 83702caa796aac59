// Pages 4 and 5, the beam tilt dialog and the about box laid out for their
// texts: in English they ask for the room they always had; with every text
// made longer, as a translation makes it, each caption and button is as wide
// as its text needs, nothing covers anything else and the navigation row at
// the bottom of a page stays free.

#include "TestSupport.h"

#include "pages/PatternPage.h"
#include "pages/PatternPictures.h"
#include "pages/SummaryPage.h"
#include "ui/ProgramFont.h"
#include "ui/dlgbeamtilt.h"
#include "ui/splash.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTranslator>
#include <QVBoxLayout>

#include <memory>

namespace {

// Every word about 40 % longer (at least one letter more), with wide
// capitals: "Series" reads "SeriesÄÖÜ". The & of a key and the %1 of a value
// stay where they are.
class TLongerTexts : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        return Longer(QString::fromUtf8(source));
    }

    static QString Longer(const QString& text)
    {
        static const QString wide = QStringLiteral("ÄÖÜ");
        QString result;
        int letters = 0;
        const auto endWord = [&] {
            for (int i = 0; i < (letters * 2 + 4) / 5; ++i)
                result += wide[i % wide.size()];
            letters = 0;
        };
        for (const QChar c : text) {
            if (c.isLetter()) {
                ++letters;
            } else {
                endWord();
            }
            result += c;
        }
        endWord();
        return result;
    }
};

// The navigation row that the main window puts at the bottom of every page.
constexpr int NavigationBand = 44;

// The text as it shows: an & marks the next letter, && is one &.
QString Shown(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size())
            ++i;
        shown += text[i];
    }
    return shown;
}

} // namespace

class TestSummaryLayout : public QObject
{
    Q_OBJECT

private:
    // A page as the main window holds it: in the window's font, at the size
    // it asks for.
    template <typename TPage> std::unique_ptr<QWidget> Page()
    {
        auto host = std::make_unique<QWidget>();
        host->setFont(ProgramFont());
        auto* layout = new QVBoxLayout(host.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto* page = new TPage(FSession, FPictures, host.get());
        // The separator line and the buttons the main window adds, at their
        // English size.
        auto* line = new QFrame(page);
        line->setFrameShape(QFrame::HLine);
        line->setFixedHeight(4);
        auto* back = new QPushButton(QStringLiteral("<< &Back"), page);
        back->setObjectName(QStringLiteral("btnBack"));
        back->setFixedSize(75, 25);
        auto* next = new QPushButton(QStringLiteral("&Next >>"), page);
        next->setObjectName(QStringLiteral("btnNext"));
        next->setFixedSize(75, 25);
        page->SetNavigationButtons(line, back, next);
        layout->addWidget(page);
        return host;
    }

    std::unique_ptr<QWidget> Window(const QString& name)
    {
        std::unique_ptr<QWidget> window;
        if (name == u"pattern page")
            window = Page<TPatternPage>();
        else if (name == u"summary page")
            window = Page<TSummaryPage>();
        else if (name == u"beam tilt dialog")
            window = std::make_unique<TfrmBeamTilt>();
        else
            window = std::make_unique<TfrmSplash>(true);
        window->resize(window->sizeHint());
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get()))
            return nullptr;
        return window;
    }

    static bool IsPage(const QString& name) { return name.endsWith(u" page"); }

    // The controls of the window side by side: the page's or the dialog's
    // own visible children. The about box's picture lies under them by
    // design, and a line has no text to cover.
    static QList<QWidget*> Controls(QWidget* window)
    {
        QWidget* parent = window;
        if (auto* page = window->findChild<TWizardPage*>(QString(), Qt::FindDirectChildrenOnly))
            parent = page;
        QList<QWidget*> controls;
        for (QWidget* w : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // The navigation buttons the main window adds are not the page's.
            if (!w->isVisible() || w->objectName() == u"Image1" || w->objectName() == u"btnBack"
                || w->objectName() == u"btnNext")
                continue;
            const auto* frame = qobject_cast<const QFrame*>(w);
            if (frame && frame->frameShape() == QFrame::HLine)
                continue;
            controls << w;
        }
        return controls;
    }

    TWizardSession FSession;
    TPatternPictures FPictures;
    TLongerTexts FLonger;

private slots:
    void initTestCase() { QVERIFY(QCoreApplication::installTranslator(&FLonger)); }
    void cleanup() { QCOMPARE(LeftOpenWindows(), QString()); }

    void englishSize_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QSize>("size");
        // The main window's 625 x 448 less its menu (25) and caption strip (30).
        QTest::newRow("pattern page") << "pattern page" << QSize(625, 393);
        QTest::newRow("summary page") << "summary page" << QSize(625, 393);
        QTest::newRow("about box") << "about box" << QSize(299, 199);
    }

    // In English each window asks for the room it had when it was placed
    // in pixels; no more, so that the main window keeps its size.
    void englishSize()
    {
        QFETCH(QString, window);
        QFETCH(QSize, size);
        QCoreApplication::removeTranslator(&FLonger);
        std::unique_ptr<QWidget> shown = Window(window);
        QVERIFY(QCoreApplication::installTranslator(&FLonger));
        QVERIFY(shown);
        QCOMPARE(shown->sizeHint(), size);
        QCOMPARE(shown->size(), size);
    }

    void textFits_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("text"); // in English
        QTest::addColumn<int>("count");    // of controls that show it
        for (const char* text : {"Pattern Name", "Directivity", "Description", "Azimuth Pattern"})
            QTest::addRow("pattern page: %s", text) << "pattern page" << text << 1;
        for (const char* text : {"QVX Part Number", "Specifications", "Beam &Tilt", "Series", "Power Handling ",
                                 "Polarization", " List Price", "Azimuth Pattern", "Pattern Name", "Directivity"})
            QTest::addRow("summary page: %s", text) << "summary page" << text << 1;
        // The heading of the part's description and the pattern's caption.
        QTest::newRow("summary page: Description") << "summary page" << "Description" << 2;
        for (const char* text : {"Default Beam Tilt", "Select New Beam Tilt", "&OK", "&Cancel"})
            QTest::addRow("beam tilt dialog: %s", text) << "beam tilt dialog" << text << 1;
        QTest::newRow("about box: &OK") << "about box" << "&OK" << 1;
    }

    // A longer text widens its control rather than being cut off, and the
    // window has room for the control.
    void textFits()
    {
        QFETCH(QString, window);
        QFETCH(QString, text);
        QFETCH(int, count);
        std::unique_ptr<QWidget> shown = Window(window);
        QVERIFY(shown);
        const QString longer = TLongerTexts::Longer(text);
        QList<QWidget*> found;
        for (QWidget* w : shown->findChildren<QWidget*>()) {
            const auto* label = qobject_cast<QLabel*>(w);
            const auto* button = qobject_cast<QAbstractButton*>(w);
            if ((label && label->text() == longer) || (button && button->text() == longer))
                found << w;
        }
        QCOMPARE(found.size(), count);
        for (QWidget* w : std::as_const(found)) {
            QVERIFY(w->isVisible());
            const int textWidth = w->fontMetrics().horizontalAdvance(Shown(longer));
            int needed = textWidth;
            int room = w->contentsRect().width();
            if (auto* button = qobject_cast<QPushButton*>(w)) {
                // its frame and the margins inside it
                needed += 2 * (w->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, w) +
                               w->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, w));
                room = button->width();
            } else {
                const auto* label = static_cast<QLabel*>(w);
                room -= 2 * label->margin() + qMax(0, label->indent());
            }
            QVERIFY2(needed <= room, qPrintable(QStringLiteral("\"%1\" needs %2 pixels, has %3")
                                                    .arg(longer).arg(needed).arg(room)));
            QVERIFY2(w->fontMetrics().height() <= w->contentsRect().height(), qPrintable(longer));
            // not cut off by the window's edge either
            const QRect place(w->mapTo(shown.get(), QPoint(0, 0)), w->size());
            QVERIFY2(shown->rect().contains(place), qPrintable(longer));
        }
    }

    void noOverlap_data()
    {
        QTest::addColumn<QString>("window");
        for (const char* window : {"pattern page", "summary page", "beam tilt dialog", "about box"})
            QTest::newRow(window) << window;
    }

    // With the longer texts no control covers another, and the bottom of a
    // page stays free for the navigation row.
    void noOverlap()
    {
        QFETCH(QString, window);
        std::unique_ptr<QWidget> shown = Window(window);
        QVERIFY(shown);
        if (auto* credits = shown->findChild<QWidget*>(QStringLiteral("pnlCredits")))
            credits->show(); // as the hidden word shows them
        const QList<QWidget*> controls = Controls(shown.get());
        QVERIFY(controls.size() >= 2);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QRect place = controls[i]->geometry();
            QVERIFY2(controls[i]->parentWidget()->rect().contains(place), qPrintable(controls[i]->objectName()));
            if (IsPage(window))
                QVERIFY2(place.bottom() < controls[i]->parentWidget()->height() - NavigationBand,
                         qPrintable(controls[i]->objectName()));
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!place.intersects(controls[j]->geometry()),
                         qPrintable(QStringLiteral("%1 (%2) and %3 (%4)")
                                        .arg(controls[i]->metaObject()->className(), controls[i]->objectName(),
                                             controls[j]->metaObject()->className(), controls[j]->objectName())));
        }
    }
};

QVX_GUI_TEST_MAIN(TestSummaryLayout)
#include "tst_summarylayout.moc"
