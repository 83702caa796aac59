// The interface in each language: every page, the menus and the dialogs
// walked with the typical configuration open, each text checked against
// the English window's. A text that is cut (it needs more room than its
// control has), still English where a translation is expected, or an Alt
// key that two controls of a page share fails the test.

#include "TypicalRun.h"
#include "WizardDriver.h"

#include "ui/InterfaceLanguage.h"
#include "ui/MessageBox.h"
#include "ui/FileDialog.h"
#include "ui/RtfReader.h"
#include "ui/rtflabel.h"
#include "ui/splash.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTextDocument>
#include <QtMath>

namespace {

// A visible text of the window and the control that shows it.
struct TShown
{
    QString Where; // the control's path, the same in every language
    QString Text;
    QString Cut; // why it does not fit; empty when it does
    QChar Mnemonic; // the Alt key it takes, if any
};

QString Plain(const QString& text)
{
    QString plain = text;
    plain.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
    return plain.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

QChar MnemonicOf(const QString& text)
{
    static const QRegularExpression mark(QStringLiteral("(?<!&)&([^&\\s])"));
    const QRegularExpressionMatch m = mark.match(text);
    return m.hasMatch() ? m.captured(1).at(0).toLower() : QChar();
}

int WidestLine(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(u'\n'))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

QString Overflow(const char* what, int needed, int has)
{
    return needed > has ? QStringLiteral("%1 needs %2 px, has %3").arg(QLatin1String(what)).arg(needed).arg(has)
                        : QString();
}

// The control's path below the root: names where it has one, else its
// class and its place among its parent's children.
QString PathOf(const QWidget* widget, const QWidget* root)
{
    QStringList parts;
    for (const QObject* o = widget; o && o != root; o = o->parent()) {
        QString part = o->objectName();
        if (part.isEmpty() && o->parent())
            part = QStringLiteral("%1#%2").arg(QLatin1String(o->metaObject()->className()))
                       .arg(o->parent()->children().indexOf(const_cast<QObject*>(o)));
        parts.prepend(part);
    }
    return parts.join(u'/');
}

QString LabelCut(const QLabel* label)
{
    if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text()))
        return QString();
    const QRect room = label->contentsRect();
    if (label->wordWrap())
        return Overflow("height", label->heightForWidth(room.width()), room.height());
    const QFontMetrics metrics(label->font());
    const QString text = label->buddy() ? Plain(label->text()) : label->text();
    const int indent = label->indent() >= 0 ? label->indent()
                       : label->frameWidth() > 0 ? metrics.horizontalAdvance(u'x') / 2 : 0;
    const int needed = WidestLine(metrics, text) + 2 * label->margin() + indent;
    QString cut = Overflow("width", needed, room.width());
    if (cut.isEmpty())
        cut = Overflow("height", int(text.count(u'\n') + 1) * metrics.height(), room.height() + 1);
    return cut;
}

QString ButtonCut(const QAbstractButton* button)
{
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button))
        return Overflow("width", button->sizeHint().width(), button->width());
    // A push button: its text within its frame and the style's margins.
    const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
    return Overflow("width", QFontMetrics(button->font()).horizontalAdvance(Plain(button->text())) + margin,
                    button->width());
}

QString GroupCut(const QGroupBox* box)
{
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    option.textAlignment = box->alignment();
    const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    QFont bold = box->font();
    const int needed = QFontMetrics(bold).horizontalAdvance(Plain(box->title()));
    return Overflow("title width", label.left() + needed, box->width());
}

// The label's document laid out as it paints it: one pixel in from the
// left and the top, cut at the bottom.
QString RtfCut(const TRTFLabel* label)
{
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setDefaultFont(label->font());
    ReadRtf(label->RichText(), doc);
    doc.setTextWidth(label->width() - 1);
    return Overflow("height", qCeil(doc.size().height()), label->height() - 1);
}

// Each header caption of a table within its column: one line, or for a
// grid that wraps its captions, every word within the column and the lines
// within the header's height.
void HeaderTexts(const QTableView* table, const QString& where, QList<TShown>& shown)
{
    const QAbstractItemModel* model = table->model();
    if (!model)
        return;
    const auto* grid = qobject_cast<const TImpGrid*>(table);
    const QFontMetrics metrics(table->font());
    for (int col = 0; col < model->columnCount(); ++col) {
        if (table->isColumnHidden(col))
            continue;
        if (grid) {
            // The caption row is the grid's row 0, drawn top-left with
            // word wrap, two pixels in from either side.
            const QString text = grid->Cells(col, 0);
            if (text.isEmpty())
                continue;
            const int width = grid->ColWidths(col) - 4;
            QString cut;
            for (const QString& word : text.split(u' ', Qt::SkipEmptyParts))
                if (cut.isEmpty())
                    cut = Overflow("a word's width", metrics.horizontalAdvance(word), width);
            if (cut.isEmpty())
                cut = Overflow("height",
                               metrics.boundingRect(QRect(0, 0, width, 1000), Qt::TextWordWrap, text).height(),
                               grid->RowHeights(0));
            shown.append({where + QStringLiteral("/caption%1").arg(col), text, cut, QChar()});
            continue;
        }
        if (!table->horizontalHeader()->isVisible())
            break;
        const QString text = model->headerData(col, Qt::Horizontal).toString();
        if (text.isEmpty())
            continue;
        const int margin = table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, table);
        shown.append({where + QStringLiteral("/header%1").arg(col), text,
                      Overflow("width", WidestLine(metrics, text) + 2 * margin,
                               table->horizontalHeader()->sectionSize(col)),
                      QChar()});
    }
}

// Every visible text below the root, in the order the controls were made.
QList<TShown> ShownTexts(QWidget* root)
{
    QList<TShown> shown;
    if (!root->windowTitle().isEmpty() && root->isWindow())
        shown.append({QStringLiteral("(title)"), root->windowTitle(), QString(), QChar()});
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->width() <= 0)
            continue;
        const QString where = PathOf(w, root);
        if (auto* label = qobject_cast<QLabel*>(w); label && !label->text().isEmpty())
            shown.append({where, label->text(), LabelCut(label), label->buddy() ? MnemonicOf(label->text()) : QChar()});
        else if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty())
            shown.append({where, button->text(), ButtonCut(button), MnemonicOf(button->text())});
        else if (auto* box = qobject_cast<QGroupBox*>(w); box && !box->title().isEmpty())
            shown.append({where, box->title(), GroupCut(box), MnemonicOf(box->title())});
        else if (auto* rtf = qobject_cast<TRTFLabel*>(w); rtf && !rtf->PlainText().isEmpty())
            shown.append({where, rtf->PlainText(), RtfCut(rtf), QChar()});
        else if (auto* table = qobject_cast<QTableView*>(w))
            HeaderTexts(table, where, shown);
        if (!w->accessibleName().isEmpty())
            shown.append({where + QStringLiteral("(name)"), w->accessibleName(), QString(), QChar()});
        if (!w->accessibleDescription().isEmpty())
            shown.append({where + QStringLiteral("(description)"), w->accessibleDescription(), QString(), QChar()});
    }
    return shown;
}

// The menu bar's menus and their entries.
QList<TShown> MenuTexts(QMenuBar* bar)
{
    QList<TShown> shown;
    for (QAction* top : bar->actions()) {
        shown.append({QStringLiteral("menu %1").arg(bar->actions().indexOf(top)), top->text(), QString(),
                      MnemonicOf(top->text())});
        if (!top->menu())
            continue;
        for (QAction* entry : top->menu()->actions())
            if (!entry->isSeparator() && !entry->text().isEmpty() && !entry->objectName().isEmpty())
                shown.append({QStringLiteral("entry ") + entry->objectName(), entry->text(), QString(),
                              MnemonicOf(entry->text())});
    }
    return shown;
}

// Keys that two controls of one page (or one menu) share.
QStringList SharedMnemonics(const QList<TShown>& shown, const QString& where)
{
    QMap<QChar, QStringList> owners;
    for (const TShown& s : shown)
        if (!s.Mnemonic.isNull())
            owners[s.Mnemonic] << Plain(s.Text);
    QStringList faults;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it)
        if (it.value().size() > 1)
            faults << QStringLiteral("%1: Alt+%2 is taken by \"%3\"").arg(where, it.key(), it.value().join(QStringLiteral("\", \"")));
    return faults;
}

// Texts that read the same in a language as in English.
bool SameInLanguage(const QString& language, const QString& text)
{
    static const QStringList everywhere = {QStringLiteral("QVX-Series PNB"), QStringLiteral("&OK"),
                                           QStringLiteral("OK"), QStringLiteral("QVX-Series Part Number Builder")};
    static const QMap<QString, QStringList> words = {
        {QStringLiteral("de"), {QStringLiteral("Format")}},
        {QStringLiteral("fr"), {QStringLiteral("Format"), QStringLiteral("Description")}},
        {QStringLiteral("es"), {QStringLiteral("Digital")}},
    };
    return everywhere.contains(text) || words.value(language).contains(text);
}

// Whether a text holds a word: numbers, units and marks (the beam tilt
// note's "*", whose line height is its large font's) have nothing to
// translate or cut.
bool HasWords(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    return word.match(text).hasMatch();
}

} // namespace

class TestLanguages : public QObject, public TWindowFixture
{
    Q_OBJECT

private slots:
    void init() { SetUp(); }
    void cleanup()
    {
        TFileDialog::SetAnswerer({});
        TearDown();
        PinTestLocale();
        UseInterfaceLanguage(QStringLiteral("en"), QString());
    }

    void everyTextFitsAndIsTranslated_data();
    void everyTextFitsAndIsTranslated();

private:
    // What the window, its menus and dialogs show in the language: by
    // place ("page 3", "menus", "beam tilt dialog", ...).
    QMap<QString, QList<TShown>> Walk(const QString& language);
};

QMap<QString, QList<TShown>> TestLanguages::Walk(const QString& language)
{
    QMap<QString, QList<TShown>> places;
    if (UseInterfaceLanguage(language, QStringLiteral(QVX_TRANSLATIONS_DIR)) != language)
        qFatal("the catalogues of %s were not found in %s", qPrintable(language), QVX_TRANSLATIONS_DIR);
    // The regional settings of the language's country: its numbers and
    // money take their room too.
    QLocale::setDefault(language == u"en" ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(language));
    Open();
    if (QTest::currentTestFailed())
        return places;
    places[QStringLiteral("page 1, at start")] = ShownTexts(FWindow.get());
    // The typical configuration fills every page; Back shows each of them.
    if (!FWindow->OpenConfigurationFiles({TypicalConfigurationFile()})) {
        QTest::qFail("the typical configuration did not open", __FILE__, __LINE__);
        return places;
    }
    const char* back[] = {"btnBackToFirstPage", "btnBackToSecondPage", "btnBackToThirdPage", "btnBackToFourthPage"};
    for (int page = 5; page >= 1; --page) {
        QApplication::processEvents();
        places[QStringLiteral("page %1").arg(page)] = ShownTexts(FWindow.get());
        ShotOf(FWindow.get(), QStringLiteral("%1-page%2").arg(language).arg(page));
        if (page > 1)
            FDriver->Click(back[page - 2]);
    }
    // Page 1 choosing by frequency, with the message that comes with it.
    FDriver->Find<QRadioButton>(QStringLiteral("rgSelectionTypeItem1"))->click();
    QApplication::processEvents();
    places[QStringLiteral("page 1, by frequency")] = ShownTexts(FWindow.get());
    ShotOf(FWindow.get(), QStringLiteral("%1-page1-frequency").arg(language));
    QList<TShown> boxes;
    for (const TMessageBox::TShown& box : FBoxes->Boxes) {
        boxes.append({QStringLiteral("box %1 title").arg(boxes.size()), box.Title, QString(), QChar()});
        boxes.append({QStringLiteral("box %1 text").arg(boxes.size()), box.Text, QString(), QChar()});
    }
    places[QStringLiteral("messages")] = boxes;
    places[QStringLiteral("menus")] = MenuTexts(FWindow->menuBar());

    auto* beamTilt = FWindow->findChild<TfrmBeamTilt*>();
    beamTilt->show();
    QApplication::processEvents();
    places[QStringLiteral("beam tilt dialog")] = ShownTexts(beamTilt);
    ShotOf(beamTilt, language + QStringLiteral("-beam-tilt-dialog"));
    beamTilt->hide();

    TfrmSplash about(true);
    about.show();
    QApplication::processEvents();
    places[QStringLiteral("About window")] = ShownTexts(&about);
    ShotOf(&about, language + QStringLiteral("-about"));
    about.close();

    // The program's question at closing, with Qt's own buttons.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("QVX-Series PNB"), QString(),
                    QMessageBox::Retry | QMessageBox::Discard | QMessageBox::Cancel);
    box.show();
    QApplication::processEvents();
    places[QStringLiteral("message box")] = ShownTexts(&box);
    box.close();

    // The file dialogs' titles and file kinds, as the program asks them.
    QList<TShown> files;
    TFileDialog::SetAnswerer([&files](const TFileDialog::TAsked& asked) {
        files.append({QStringLiteral("dialog %1").arg(files.size()), asked.Caption, QString(), QChar()});
        files.append({QStringLiteral("filter %1").arg(files.size()), asked.Filter, QString(), QChar()});
        return QString();
    });
    for (QAction* action : FWindow->findChildren<QAction*>())
        if (action->objectName() == u"actOpenConfiguration" || action->objectName() == u"actSaveConfiguration")
            action->trigger();
    places[QStringLiteral("file dialogs")] = files;
    TFileDialog::SetAnswerer({});
    FWindow->close();
    FWindow.reset();
    FDriver.reset();
    return places;
}

void TestLanguages::everyTextFitsAndIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : TranslatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguages::everyTextFitsAndIsTranslated()
{
    QFETCH(QString, language);
    UseInterfaceLanguage(QStringLiteral("en"), QString());
    const QMap<QString, QList<TShown>> english = Walk(QStringLiteral("en"));
    const QMap<QString, QList<TShown>> translated = Walk(language);
    QVERIFY(!QTest::currentTestFailed());
    QCOMPARE(translated.keys(), english.keys());

    QStringList faults;
    for (auto place = translated.cbegin(); place != translated.cend(); ++place) {
        QHash<QString, QString> before;
        for (const TShown& s : english.value(place.key()))
            before.insert(s.Where, s.Text);
        for (const TShown& s : place.value()) {
            const QString what = QStringLiteral("%1, %2 \"%3\"").arg(place.key(), s.Where, s.Text);
            if (!s.Cut.isEmpty() && HasWords(s.Text))
                faults << what + QStringLiteral(": cut, ") + s.Cut;
            if (HasWords(s.Text) && before.value(s.Where) == s.Text && !SameInLanguage(language, s.Text))
                faults << what + QStringLiteral(": still English");
        }
        if (place.key().startsWith(u"page") || place.key().endsWith(u"dialog") || place.key().endsWith(u"window")) {
            // A page's keys and the menu bar's are pressed with Alt alike.
            QList<TShown> keys = place.value();
            if (place.key().startsWith(u"page"))
                for (const TShown& s : translated.value(QStringLiteral("menus")))
                    if (s.Where.startsWith(u"menu "))
                        keys.append(s);
            faults << SharedMnemonics(keys, place.key());
        }
    }
    // The English window itself: nothing cut, no key shared.
    for (auto place = english.cbegin(); place != english.cend(); ++place)
        for (const TShown& s : place.value())
            if (!s.Cut.isEmpty() && HasWords(s.Text))
                faults << QStringLiteral("English, %1, %2 \"%3\": cut, %4").arg(place.key(), s.Where, s.Text, s.Cut);
    for (const QString& fault : faults)
        qWarning().noquote() << fault;
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("%1 texts cut, still English or with a shared Alt key "
                                                         "(listed above)").arg(faults.size())));
}

QVX_GUI_TEST_MAIN(TestLanguages)

#include "tst_languages.moc"
