// Keyboard and assistive technology: the typical run with key presses only,
// every focusable control named through the accessibility interfaces, the
// page-3 column headers and the locked cells as assistive technology reads
// them, and the changes a screen reader must hear announced.

#include "TypicalRun.h"
#include "WizardDriver.h"
#include "ui/rtflabel.h"

#include <QAccessible>
#include <QCheckBox>
#include <QMenu>
#include <QTextEdit>
#include <QRadioButton>
#include <QScopeGuard>
#include <QToolTip>

#include <cmath>

#ifdef QVX_HAVE_DBUS
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#endif

namespace {

// Every accessibility event while it lives: its type, the object, and what
// the object's interface says at that moment.
class TEventRecorder
{
public:
    struct TEvent
    {
        QAccessible::Event Type;
        QPointer<QObject> Object; // of a list or table item: the view
        int Child = -1;
        QString Name; // of the object (of the child, when there is one)
        QAccessible::State Changed;
    };

    TEventRecorder()
    {
        Active = this;
        QAccessible::installUpdateHandler(&Record);
        QAccessible::setActive(true);
    }
    ~TEventRecorder()
    {
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::setActive(false);
        Active = nullptr;
    }
    TEventRecorder(const TEventRecorder&) = delete;
    TEventRecorder& operator=(const TEventRecorder&) = delete;

    void Clear() { Events.clear(); }
    bool Has(QAccessible::Event type, const QObject* object, const QString& name = QString()) const
    {
        for (const TEvent& e : Events)
            if (e.Type == type && e.Object == object && (name.isEmpty() || e.Name == name))
                return true;
        return false;
    }

    QList<TEvent> Events;

private:
    static void Record(QAccessibleEvent* event)
    {
        if (!Active)
            return;
        TEvent e{event->type(), event->object(), event->child(), QString(), {}};
        if (QAccessibleInterface* iface = event->accessibleInterface()) {
            e.Name = iface->text(QAccessible::Name);
            if (!e.Object && iface->parent())
                e.Object = iface->parent()->object();
        }
        if (event->type() == QAccessible::StateChanged)
            e.Changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
        Active->Events.append(e);
    }
    static inline TEventRecorder* Active = nullptr;
};

QString Name(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

// The contrast ratio of two colours, from their relative luminance.
double Contrast(const QColor& a, const QColor& b)
{
    const auto channel = [](double c) {
        c /= 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const auto luminance = [&](const QColor& c) {
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QImage Picture(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// What the focus adds to a control's picture: the pixels that differ from
// its picture without the focus, and the lowest contrast among them (each
// against the same pixel without the focus).
struct TFocusMark
{
    int Pixels = 0;
    double LowestContrast = 0;
    bool BlackAt(const QImage& focused, const QPoint& at) const { return focused.pixel(at) == qRgb(0, 0, 0); }
};

TFocusMark FocusMark(const QImage& focused, const QImage& unfocused)
{
    TFocusMark mark;
    mark.LowestContrast = 21;
    if (focused.size() != unfocused.size())
        return mark;
    for (int y = 0; y < focused.height(); ++y)
        for (int x = 0; x < focused.width(); ++x)
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                ++mark.Pixels;
                mark.LowestContrast = std::min(
                    mark.LowestContrast, Contrast(QColor(focused.pixel(x, y)), QColor(unfocused.pixel(x, y))));
            }
    return mark;
}

// Saves a picture for a person to look at, with QVX_SCREENSHOTS set.
void Keep(const QImage& picture, const QString& name)
{
    const QString folder = qEnvironmentVariable("QVX_SCREENSHOTS");
    if (!folder.isEmpty())
        picture.save(folder + u'/' + name + QStringLiteral(".png"));
}

// The cell (dataRow, col) of a table as assistive technology sees it.
QAccessibleInterface* TableCell(QAbstractItemView* view, int row, int col)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(view);
    QAccessibleTableInterface* table = iface ? iface->tableInterface() : nullptr;
    return table ? table->cellAt(row, col) : nullptr;
}

#ifdef QVX_HAVE_DBUS
// A listener on the AT-SPI bus, as a screen reader is one: it registers for
// the object and focus events with the registry (the toolkit's bridge sends
// only what some listener asked for) and records every such signal.
class TBusListener : public QObject
{
    Q_OBJECT

public:
    struct TSignal
    {
        QString Member; // PropertyChange, StateChanged, ...
        QString Detail; // accessible-name, enabled, ...
        int Value = 0;  // the first number (1: a state set)
        QString Text;   // the variant, as text (an object: its path)
        QString Path;   // the object's path on the bus
        QString Sender; // the program's name on the bus
    };

    // "" on success, else what failed.
    QString Connect()
    {
        const QDBusReply<QString> address = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
            QStringLiteral("GetAddress")));
        if (!address.isValid())
            return QStringLiteral("no accessibility bus: ") + address.error().message();
        FBus = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address.value(), QStringLiteral("qvx-atspi-listener")));
        if (!FBus->isConnected())
            return QStringLiteral("cannot connect to ") + address.value();
        for (const QString& iface : {QStringLiteral("org.a11y.atspi.Event.Object"),
                                     QStringLiteral("org.a11y.atspi.Event.Focus")})
            for (const QString& member :
                 {QStringLiteral("PropertyChange"), QStringLiteral("StateChanged"), QStringLiteral("Announcement"),
                  QStringLiteral("TextChanged"), QStringLiteral("ChildrenChanged"), QStringLiteral("Focus"),
                  QStringLiteral("SelectionChanged"), QStringLiteral("ActiveDescendantChanged")})
                FBus->connect(QString(), QString(), iface, member, this, SLOT(Record(QDBusMessage)));
        for (const QString& event : {QStringLiteral("object:"), QStringLiteral("focus:")}) {
            // The registry of at-spi2-core 2.46 takes (s, as, s); older ones (s).
            QDBusMessage call = QDBusMessage::createMethodCall(
                QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
                QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("RegisterEvent"));
            call << event << QStringList() << QString();
            if (FBus->call(call).type() == QDBusMessage::ErrorMessage) {
                call.setArguments({event});
                const QDBusMessage reply = FBus->call(call);
                if (reply.type() == QDBusMessage::ErrorMessage)
                    return QStringLiteral("RegisterEvent: ") + reply.errorMessage();
            }
        }
        return QString();
    }
    ~TBusListener() override
    {
        if (FBus)
            QDBusConnection::disconnectFromBus(FBus->name());
    }

    QList<TSignal> Signals;
    QList<TSignal> Of(const QString& path) const
    {
        QList<TSignal> found;
        for (const TSignal& s : Signals)
            if (s.Path == path)
                found << s;
        return found;
    }
    static QString Line(const TSignal& s)
    {
        return QStringLiteral("%1:%2 %3 \"%4\"").arg(s.Member, s.Detail).arg(s.Value).arg(s.Text);
    }

    // Asks the program for a property of an object's Accessible interface
    // ("Name", "Description"), as a screen reader does on hearing a change.
    QString Ask(const TSignal& s, const QString& property) const
    {
        QDBusMessage get = QDBusMessage::createMethodCall(s.Sender, s.Path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
        get << QStringLiteral("org.a11y.atspi.Accessible") << property;
        return Answer(get);
    }
    // The AT-SPI states of an object, as one 64-bit set (bit n: state n).
    quint64 States(const QString& sender, const QString& path) const
    {
        const QDBusMessage call = QDBusMessage::createMethodCall(sender, path, QStringLiteral("org.a11y.atspi.Accessible"),
                                                                 QStringLiteral("GetState"));
        QDBusPendingCall pending = FBus->asyncCall(call);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 3000))
            return 0;
        const QDBusArgument words = pending.reply().arguments().value(0).value<QDBusArgument>();
        QList<uint> list;
        words >> list;
        return list.size() == 2 ? (quint64(list[1]) << 32) | list[0] : 0;
    }
    // The role name of an object ("status bar").
    QString RoleName(const TSignal& s) const
    {
        return Answer(QDBusMessage::createMethodCall(s.Sender, s.Path, QStringLiteral("org.a11y.atspi.Accessible"),
                                                     QStringLiteral("GetRoleName")));
    }

private slots:
    void Record(const QDBusMessage& message)
    {
        const QList<QVariant> args = message.arguments();
        TSignal s{message.member(), args.value(0).toString(), args.value(1).toInt(), QString(), message.path(),
                  message.service()};
        s.Text = Plain(args.value(3));
        Signals << s;
    }

private:
    static QString Plain(QVariant value)
    {
        while (value.userType() == qMetaTypeId<QDBusVariant>())
            value = value.value<QDBusVariant>().variant();
        if (value.userType() == qMetaTypeId<QDBusObjectPath>())
            return value.value<QDBusObjectPath>().path();
        if (value.userType() == qMetaTypeId<QDBusArgument>()) {
            // An object reference: (bus name, path).
            const QDBusArgument argument = value.value<QDBusArgument>();
            if (argument.currentSignature() != QStringLiteral("(so)"))
                return u'<' + argument.currentSignature() + u'>';
            QString name;
            QDBusObjectPath path;
            argument.beginStructure();
            argument >> name >> path;
            argument.endStructure();
            return path.path();
        }
        return value.toString();
    }
    // The program answers on the thread that waits here: no blocking call.
    QString Answer(const QDBusMessage& call) const
    {
        QDBusPendingCall pending = FBus->asyncCall(call);
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 3000))
            return QStringLiteral("<no answer>");
        const QDBusMessage reply = pending.reply();
        if (reply.type() == QDBusMessage::ErrorMessage)
            return QStringLiteral("<error ") + reply.errorMessage() + u'>';
        return Plain(reply.arguments().value(0));
    }

    std::unique_ptr<QDBusConnection> FBus;
};

// The path of a widget's accessible object on the AT-SPI bus.
QString BusPath(QObject* object)
{
    return QStringLiteral("/org/a11y/atspi/accessible/%1")
        .arg(QAccessible::uniqueId(QAccessible::queryAccessibleInterface(object)));
}
#endif

} // namespace

class TestAccessibility : public QObject, public TWindowFixture
{
    Q_OBJECT

private slots:
    void init() { SetUp(); }
    void cleanup()
    {
        TearDown();
        PinTestLocale();
    }
    void keyboardRun_data();
    void keyboardRun();
    void everyControlNamed_data();
    void everyControlNamed();
    void namesOfFields_data();
    void namesOfFields();
    void antennaHeadersAndUnavailableRows();
    void lockedPowerCells();
    void changesAnnounced();
    void statusLines();
    void busListenerHears();
    void tabLeavesAntennaGrid();
    void aboutClosesWithEscape();
    void focusMarks();
    void buttonFocusIsNotDefault();
    void focusShownWithoutKeyboard();
    void beamTiltDialogShowsFocus();
    void selectionContrast_data();
    void selectionContrast();
    void channelItemsCheckable();
    void powerRowHeadersNameChannels();
    void antennaTableRowsAndHeaders();
    void listsNamedByLabel();
    void beamTiltFieldReadOnly();
    void noNamelessMarks();

private:
    QWidget* Focus() const { return QApplication::focusWidget(); }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* to = Focus();
        QVERIFY2(to, "nothing has the focus");
        QTest::keyClick(to, Qt::Key(key), modifiers);
    }
    void Type(const QString& text)
    {
        QWidget* to = Focus();
        QVERIFY2(to, "nothing has the focus");
        QTest::keyClicks(to, text);
    }
    // The typical run with the mouse as far as the given page.
    void ToPage(int page);
};

void TestAccessibility::ToPage(int page)
{
    static const char* const captions[] = {"Select Channels", "Calculate Total Peak Power", "Select Antenna",
                                           "Select Azimuth Pattern", "QVX Part Number"};
    TypicalRun::ToPage(*FDriver, page);
    QCOMPARE(FDriver->Caption(), QString::fromLatin1(captions[page - 1]));
}

// The typical run (see tst_wizardrun) with key presses only: channels 7 to
// 9, one analog and two digital channels, the QVX10 medium horizontal
// antenna in row 3, the pattern C10R, the tilt raised from 0.75 to 1.00,
// Finish. Each page opens with the focus on its first control.
void TestAccessibility::keyboardRun_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("averagePower");
    QTest::addColumn<QString>("standardTilt");
    QTest::addColumn<QString>("raisedTilt");
    QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << QStringLiteral("5000")
                           << QStringLiteral("0.75") << QStringLiteral("1.00");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << QStringLiteral("5000,5")
                           << QStringLiteral("0,75") << QStringLiteral("1,00");
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << QStringLiteral("5000,5")
                           << QStringLiteral("0,75") << QStringLiteral("1,00");
}

void TestAccessibility::keyboardRun()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, averagePower);
    QFETCH(QString, standardTilt);
    QFETCH(QString, raisedTilt);
    QLocale::setDefault(locale);
    Open();

    // Page 1: the market, the selection type, then the channel list.
    QTRY_COMPARE(Focus()->objectName(), QStringLiteral("rgMarketItem0"));
    Key(Qt::Key_Tab);
    QCOMPARE(Focus()->objectName(), QStringLiteral("rgSelectionTypeItem0"));
    Key(Qt::Key_Tab);
    auto* channels = FDriver->Find<QListWidget>(QStringLiteral("lbxChannels"));
    QCOMPARE(Focus(), channels);
    Key(Qt::Key_Home);
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Down);
    for (int row : {5, 6, 7}) {
        QCOMPARE(channels->currentRow(), row);
        Key(Qt::Key_Space);
        QCOMPARE(channels->item(row)->checkState(), Qt::Checked);
        if (row < 7)
            Key(Qt::Key_Down);
    }
    QVERIFY(FDriver->Button("btnNextToSecondPage")->isEnabled());
    Key(Qt::Key_Return); // Next is the default button
    QCOMPARE(FDriver->Caption(), QStringLiteral("Calculate Total Peak Power"));

    // Page 2: the grid has the focus; Tab opens the editable cells in turn.
    TEditGrid* grid = FDriver->PowerGrid();
    QCOMPARE(Focus(), grid);
    Key(Qt::Key_Tab);
    QCOMPARE(grid->ActiveEditor()->accessibleName(), QStringLiteral("Format"));
    Type(QStringLiteral("A"));
    QCOMPARE(grid->Cell(2, 1).toString(), QStringLiteral("Analog"));
    Key(Qt::Key_Tab);
    QCOMPARE(grid->ActiveEditor()->accessibleName(), QStringLiteral("Peak Visual Power(w)"));
    Type(QStringLiteral("20000"));
    Key(Qt::Key_Tab);
    QCOMPARE(grid->ActiveEditor()->accessibleName(), QStringLiteral("%Aural"));
    Key(Qt::Key_A, Qt::ControlModifier);
    Type(QStringLiteral("15"));
    for (int row : {2, 3}) {
        Key(Qt::Key_Tab);
        QCOMPARE(grid->ActiveEditor()->accessibleName(), QStringLiteral("Format"));
        Type(QStringLiteral("D"));
        QCOMPARE(grid->Cell(2, row).toString(), QStringLiteral("Digital"));
        Key(Qt::Key_Tab); // the locked cells are passed over
        QCOMPARE(grid->ActiveEditor()->accessibleName(), QStringLiteral("Digital Average Power(w)"));
        Type(averagePower);
    }
    QCOMPARE(grid->Cell(3, 1).toString(), QStringLiteral("20000"));
    QCOMPARE(grid->Cell(4, 1).toString(), QStringLiteral("15"));
    QCOMPARE(grid->Cell(5, 3).toString(), averagePower);
    Key(Qt::Key_Return); // closes the editor
    QCOMPARE(FDriver->Caption(), QStringLiteral("Calculate Total Peak Power"));
    QTRY_VERIFY(!grid->ActiveEditor());
    QCOMPARE(Focus(), grid);
    Key(Qt::Key_Return); // Next
    QCOMPARE(FDriver->Caption(), QStringLiteral("Select Antenna"));

    // Page 3: the arrows choose the row, Tab leaves the grid as it is.
    TImpGrid* antennas = FDriver->AntennaGrid();
    QCOMPARE(Focus(), antennas);
    QCOMPARE(antennas->Row(), 1);
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    Key(Qt::Key_Tab);
    QCOMPARE(Focus()->objectName(), QStringLiteral("chkShowUncarried"));
    QCOMPARE(antennas->Row(), 3);
    QCOMPARE(antennas->Cells(3, 3), QStringLiteral("QVX10"));
    Key(Qt::Key_Return); // Next, from the check box
    QCOMPARE(FDriver->Caption(), QStringLiteral("Select Azimuth Pattern"));

    // Page 4: typing a pattern's name chooses it.
    QListWidget* patterns = FDriver->Patterns();
    QCOMPARE(Focus(), patterns);
    Type(QStringLiteral("C10R"));
    QCOMPARE(patterns->selectedItems().size(), 1);
    QCOMPARE(patterns->selectedItems().first()->text(), QStringLiteral("C10R"));
    QVERIFY(FDriver->Button("btnNextToFifthPage")->isEnabled());
    Key(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(FDriver->Caption(), QStringLiteral("QVX Part Number"));

    // Page 5: Tab from the beam tilt field reaches its "..." button, and
    // Enter there opens the dialog, with the focus on its list; Escape
    // cancels it. Alt+T (the underlined T of "Beam Tilt") opens it at once:
    // three steps down from 0.25 is 1.00, and Enter is OK.
    QCOMPARE(Focus()->objectName(), QStringLiteral("txtPartNumber"));
    QCOMPARE(FDriver->Text("txtBeamTilt"), standardTilt);
    const QString partNumber = FDriver->Text("txtPartNumber");
    auto* beamTilt = FDriver->Find<TButtonEdit>(QStringLiteral("txtBeamTilt"));
    Key(Qt::Key_Tab);
    QCOMPARE(Focus(), beamTilt);
    Key(Qt::Key_Tab);
    QCOMPARE(Focus(), beamTilt->Button());
    QStringList dialogFocus;
    int steps = 0;
    QTimer dialogDriver;
    dialogDriver.setInterval(10);
    connect(&dialogDriver, &QTimer::timeout, this, [&] {
        auto* dialog = qobject_cast<TfrmBeamTilt*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        QWidget* list = dialog->focusWidget();
        dialogFocus << (list ? list->objectName() : QString());
        if (!list || steps == 0) {
            QTest::keyClick(list ? list : dialog, Qt::Key_Escape);
        } else {
            for (int i = 0; i < steps; ++i)
                QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        }
        if (dialog->isVisible())
            dialog->done(-1); // the keys failed; end the test
    });
    dialogDriver.start();
    Key(Qt::Key_Return);
    QTRY_COMPARE(dialogFocus, QStringList{QStringLiteral("cbxNewBeamTilt")});
    QCOMPARE(FDriver->Text("txtBeamTilt"), standardTilt);
    FWindow->activateWindow(); // the offscreen platform does not give it back
    QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
    QTRY_VERIFY(Focus() && Focus()->window() == FWindow.get());
    QCOMPARE(Focus(), beamTilt->Button());
    steps = 3;
    Key(Qt::Key_T, Qt::AltModifier);
    QTRY_COMPARE(dialogFocus.size(), 2);
    dialogDriver.stop();
    QCOMPARE(dialogFocus.last(), QStringLiteral("cbxNewBeamTilt"));
    FWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
    QCOMPARE(FDriver->Text("txtBeamTilt"), raisedTilt);
    QVERIFY(FDriver->Text("txtPartNumber") != partNumber);

    // Alt+F opens the File menu, also on this page; Alt+I is Finish.
    QTRY_VERIFY(Focus() && Focus()->window() == FWindow.get());
    QCOMPARE(Focus(), beamTilt->Button());
    Key(Qt::Key_F, Qt::AltModifier);
    auto* fileMenu = FDriver->Find<QMenu>(QStringLiteral("PopupMenu1"));
    QTRY_VERIFY(fileMenu->isVisible());
    QTest::keyClick(fileMenu, Qt::Key_Escape);
    QTRY_VERIFY(!fileMenu->isVisible());
    QVERIFY(FWindow->isVisible());
    QTRY_VERIFY(Focus() && Focus()->window() == FWindow.get());
    Key(Qt::Key_I, Qt::AltModifier);
    QTRY_VERIFY2(!FWindow->isVisible(), qPrintable(FBoxes->Texts().join(u'|')));
    QCOMPARE(FBoxes->Texts(), QStringList());
}

// Each page: every control the keyboard can reach has a name, and the notes
// drawn from rich text are static text with their words.
void TestAccessibility::everyControlNamed_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("note"); // a phrase of the page's notes
    QTest::newRow("1") << 1 << QString();
    QTest::newRow("2") << 2 << QStringLiteral("Gray cells are disabled");
    QTest::newRow("3") << 3 << QString();
    QTest::newRow("4") << 4 << QString();
    QTest::newRow("5") << 5 << QStringLiteral("to modify Beam Tilt value");
}

void TestAccessibility::everyControlNamed()
{
    QFETCH(int, page);
    QFETCH(QString, note);
    Open();
    ToPage(page);
    auto* sheet = FDriver->Find<QWidget>(QStringLiteral("TabSheet%1").arg(page));
    QVERIFY(sheet->isVisible());
    QStringList nameless;
    int checked = 0;
    for (QWidget* w : sheet->findChildren<QWidget*>()) {
        if (!w->isVisible() || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
        QVERIFY(iface);
        ++checked;
        if (iface->text(QAccessible::Name).trimmed().isEmpty())
            nameless << w->objectName() + u'(' + QLatin1String(w->metaObject()->className()) + u')';
    }
    QVERIFY(checked >= 3);
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u' ')));
    // The open cell editor of page 2 too.
    if (page == 2) {
        FDriver->ClickPowerCell(3, 1);
        QVERIFY(FDriver->PowerGrid()->ActiveEditor());
        QCOMPARE(Name(FDriver->PowerGrid()->ActiveEditor()), QStringLiteral("Peak Visual Power(w)"));
    }
    QStringList notes;
    for (TRTFLabel* label : sheet->findChildren<TRTFLabel*>()) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        notes << iface->text(QAccessible::Name);
    }
    if (!note.isEmpty())
        QVERIFY2(notes.join(u' ').contains(note), qPrintable(notes.join(u'|')));
}

// The names of fields whose visible label is not a plain buddy.
void TestAccessibility::namesOfFields_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("name");
    QTest::newRow("channel list") << 1 << "lbxChannels" << "Select Channels";
    QTest::newRow("beginning frequency") << 1 << "cbxBegFrequency" << "Beginning Frequency";
    QTest::newRow("antenna grid") << 3 << "grdAntennas" << "Total Antennas: 17";
    QTest::newRow("page 2") << 2 << "TabSheet2" << "Calculate Total Peak Power";
    QTest::newRow("pattern list") << 4 << "lvPatterns" << "Azimuth Patterns";
    QTest::newRow("part number") << 5 << "txtPartNumber" << "QVX Part Number";
    QTest::newRow("beam tilt") << 5 << "txtBeamTilt" << "Beam Tilt";
    QTest::newRow("beam tilt button") << 5 << "Button" << "Change Beam Tilt";
    QTest::newRow("reduced rear price") << 5 << "txtPrice" << "Reduced Rear Price";
    QTest::newRow("description") << 5 << "memDescription" << "Description";
    QTest::newRow("pattern picture") << 5 << "imgAzimuthPattern" << "Azimuth Pattern";
}

void TestAccessibility::namesOfFields()
{
    QFETCH(int, page);
    QFETCH(QString, object);
    QFETCH(QString, name);
    Open();
    ToPage(page);
    QCOMPARE(Name(FDriver->Find<QWidget>(object)).trimmed(), name);
}

// The captions of page 3 are its column headers; the lines that cannot
// carry the power are not selectable, but the keyboard reaches them and
// shows their reason, which assistive technology reads as well; Next still
// takes the highlighted antenna that carries the power.
void TestAccessibility::antennaHeadersAndUnavailableRows()
{
    Open();
    ToPage(3);
    TImpGrid* grid = FDriver->AntennaGrid();
    QAccessibleInterface* cell = TableCell(grid, 0, 3); // the grid's cell (4, 1)
    QVERIFY(cell && cell->tableCellInterface());
    // Qt hands the header cells to the caller without keeping them in its
    // cache of interfaces: they are the caller's to delete (through the
    // cache, as their destructor is not public).
    const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->columnHeaderCells();
    const auto deleteHeaders = qScopeGuard([&] {
        for (QAccessibleInterface* header : headers)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
    });
    QCOMPARE(headers.size(), 1);
    QCOMPARE(headers.first()->text(QAccessible::Name), QStringLiteral("Price, US$"));
    QCOMPARE(grid->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Price, US$"));
    QVERIFY(cell->state().selectable);

    auto* uncarried = FDriver->Find<QCheckBox>(QStringLiteral("chkShowUncarried"));
    QTest::mouseClick(uncarried, Qt::LeftButton);
    QVERIFY(uncarried->isChecked());
    QVERIFY(grid->RowCount() > 18);
    QAccessibleInterface* last = TableCell(grid, 16, 2); // the grid's row 17
    QVERIFY(last);
    QVERIFY(last->state().selectable);
    QCOMPARE(last->text(QAccessible::Description), QString());
    QAccessibleInterface* first = TableCell(grid, 17, 2);
    QVERIFY(first);
    QVERIFY(!first->state().selectable);
    QCOMPARE(first->text(QAccessible::Description), QStringLiteral("Unavailable: Rated 12 kW peak; 130.151 kW needed"));
    QCOMPARE(grid->Cells(3, 18), QStringLiteral("QVX4"));

    // The keyboard reaches them; the highlight stays on the last matching
    // row, and the reason shows below the line.
    grid->setFocus();
    grid->SetRow(17);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), 18);
    QCOMPARE(grid->Row(), 17);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QStringLiteral("Rated 12 kW peak; 130.151 kW needed"));
    QVERIFY(grid->selectionModel()->isRowSelected(17));
    QVERIFY(!grid->selectionModel()->isRowSelected(18));
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(grid->currentIndex().row(), grid->RowCount() - 1);
    QCOMPARE(grid->Row(), 17);
    QCOMPARE(QToolTip::text(), grid->DisabledRowReason(grid->RowCount() - 1));
    QVERIFY(QToolTip::text().startsWith(QStringLiteral("Rated ")));
    // Next, from there, takes the highlighted antenna.
    QVERIFY(FDriver->Button("btnNextToFourthPage")->isEnabled());
    QTest::keyClick(grid, Qt::Key_Return);
    QCOMPARE(FDriver->Caption(), QStringLiteral("Select Azimuth Pattern"));
    QCOMPARE(FWindow->Choices().Antenna.Series, QStringLiteral("QVX16"));
    QVERIFY(!QToolTip::isVisible() || QToolTip::text().isEmpty());

    // Back on page 3: up from an unavailable line highlights the one above.
    FDriver->Click("btnBackToThirdPage");
    grid->setFocus();
    grid->SetRow(17);
    QTest::keyClick(grid, Qt::Key_Down);
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex().row(), 19);
    QTest::keyClick(grid, Qt::Key_Up);
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(grid->currentIndex().row(), 17);
    QCOMPARE(grid->Row(), 17);
    QTest::keyClick(grid, Qt::Key_Up);
    QCOMPARE(grid->Row(), 16);
    QTRY_VERIFY(!QToolTip::isVisible());
}

// Locked cells of page 2 (an analog channel's average power) are disabled
// for assistive technology, the open ones are not.
void TestAccessibility::lockedPowerCells()
{
    Open();
    ToPage(2);
    TEditGrid* grid = FDriver->PowerGrid();
    QCOMPARE(grid->IsCellReadOnly(5, 1), true);
    const QString locked = QStringLiteral("Locked, no input needed");
    struct TCase
    {
        int Row, Col; // of the table, from 0
        bool Locked;
    };
    // Analog: the average power is locked; digital: the peak visual power
    // and the aural percentage.
    for (const TCase c : {TCase{0, 4, true}, TCase{0, 2, false}, TCase{0, 3, false}, TCase{1, 4, false},
                          TCase{1, 2, true}, TCase{1, 3, true}}) {
        QAccessibleInterface* cell = TableCell(grid, c.Row, c.Col);
        QVERIFY(cell);
        QCOMPARE(cell->state().selectable, !c.Locked);
        QCOMPARE(cell->text(QAccessible::Description), c.Locked ? locked : QString());
        QCOMPARE(bool(grid->model()->flags(grid->model()->index(c.Row, c.Col)) & Qt::ItemIsEnabled),
                 !c.Locked);
    }
}

// The range message, a tick and a page change reach a screen reader.
void TestAccessibility::changesAnnounced()
{
    Open();
    TEventRecorder events;
    // The bridge of a real platform starts once it reaches its bus.
    (void)QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000);
    if (!QAccessible::isActive()) {
        if (qEnvironmentVariableIsSet("QVX_REQUIRE_ACCESSIBILITY"))
            QFAIL("the accessibility bridge did not come up");
        QSKIP("no accessibility bridge on this platform (run under Xvfb with the AT-SPI bus)");
    }
    auto* range = FDriver->Find<QWidget>(QStringLiteral("lblRange"));
    auto* channels = FDriver->Find<QListWidget>(QStringLiteral("lbxChannels"));

    FDriver->CheckChannel(5);
    bool ticked = false;
    for (const auto& e : events.Events)
        if (e.Type == QAccessible::StateChanged && e.Object == channels && e.Changed.checked)
            ticked = true;
    QVERIFY(ticked);
    const QString message = FDriver->Find<QTextEdit>(QStringLiteral("lblRange"))->toPlainText();
    QVERIFY(!message.isEmpty());
    QVERIFY(events.Has(QAccessible::Alert, range, message));

    // Channels 7 and 31: too wide a range, in the changed message.
    events.Clear();
    FDriver->CheckChannel(29);
    const QString tooWide = FDriver->Find<QTextEdit>(QStringLiteral("lblRange"))->toPlainText();
    QVERIFY(tooWide != message);
    QVERIFY(events.Has(QAccessible::Alert, range, tooWide));
    QVERIFY(events.Has(QAccessible::NameChanged, range));
    QTest::keyClick(channels, Qt::Key_Space); // unticks it: back to one channel
    QCOMPARE(channels->item(29)->checkState(), Qt::Unchecked);

    events.Clear();
    FDriver->Click("btnNextToSecondPage");
    auto* sheet = FDriver->Find<QWidget>(QStringLiteral("TabSheet2"));
    QCOMPARE(Name(sheet), QStringLiteral("Calculate Total Peak Power"));
    QVERIFY(events.Has(QAccessible::NameChanged, sheet));
    QVERIFY(events.Has(QAccessible::Focus, FDriver->PowerGrid()));

    events.Clear();
    FDriver->Click("btnBackToFirstPage");
    QVERIFY(events.Has(QAccessible::Focus, FDriver->Find<QRadioButton>(QStringLiteral("rgMarketItem0"))));
}

// The range message and the counts are status lines named by their text;
// page 1's Next, while disabled, says why.
void TestAccessibility::statusLines()
{
    Open();
    auto* range = FDriver->Find<QTextEdit>(QStringLiteral("lblRange"));
    QPushButton* next = FDriver->Button("btnNextToSecondPage");
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(range);
    QCOMPARE(status->role(), QAccessible::StatusBar);
    QCOMPARE(status->text(QAccessible::Name), QStringLiteral("No range has been \nselected."));
    QVERIFY(!next->isEnabled());
    QCOMPARE(next->accessibleDescription(), QStringLiteral("Next is unavailable: no range has been selected"));

    FDriver->CheckChannel(5);
    FDriver->CheckChannel(29); // channels 7 and 31
    QVERIFY(!next->isEnabled());
    QCOMPARE(status->text(QAccessible::Name),
             QStringLiteral("You have exceeded the valid range.\n\nPlease select a valid range to continue."));
    QCOMPARE(Name(range), range->toPlainText());
    QCOMPARE(next->accessibleDescription(), QStringLiteral("Next is unavailable: the range is wider than 30 MHz"));
    QCOMPARE(QAccessible::queryAccessibleInterface(next)->text(QAccessible::Description),
             QStringLiteral("Next is unavailable: the range is wider than 30 MHz"));

    QTest::keyClick(FDriver->Find<QListWidget>(QStringLiteral("lbxChannels")), Qt::Key_Space); // unticks 31
    FDriver->CheckChannel(6);
    QVERIFY(next->isEnabled());
    QCOMPARE(next->accessibleDescription(), QString());
    QCOMPARE(status->text(QAccessible::Name),
             QStringLiteral("Your current selections are within the valid range.\n\nYou may continue."));

    ToPage(3);
    QAccessibleInterface* antennas =
        QAccessible::queryAccessibleInterface(FDriver->Find<QLabel>(QStringLiteral("lblAvailableAntennas")));
    QCOMPARE(antennas->role(), QAccessible::StatusBar);
    QCOMPARE(antennas->text(QAccessible::Name), QStringLiteral("Total Antennas: 17"));
    ToPage(4);
    QAccessibleInterface* patterns =
        QAccessible::queryAccessibleInterface(FDriver->Find<QLabel>(QStringLiteral("lblAvailablePatterns")));
    QCOMPARE(patterns->role(), QAccessible::StatusBar);
    QCOMPARE(patterns->text(QAccessible::Name), FDriver->Find<QLabel>(QStringLiteral("lblAvailablePatterns"))->text());
    QVERIFY(patterns->text(QAccessible::Name).contains(QString::number(FDriver->Patterns()->count())));
}

// What a listener on the AT-SPI bus receives of the range message and of
// page 1's Next (run over a real bus by e2e_accessibility_events; the
// signals are printed as QINFO lines).
void TestAccessibility::busListenerHears()
{
#ifndef QVX_HAVE_DBUS
    QSKIP("built without D-Bus");
#else
    if (!qEnvironmentVariableIsSet("QVX_REQUIRE_ACCESSIBILITY"))
        QSKIP("needs the AT-SPI bus (e2e_accessibility_events)");
    TBusListener listener;
    const QString failed = listener.Connect();
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    Open();
    QAccessible::setActive(true);
    QVERIFY(QTest::qWaitFor([] { return QAccessible::isActive(); }, 3000));
    QTest::qWait(500); // the bridge learns of the listener from the registry
    auto* range = FDriver->Find<QTextEdit>(QStringLiteral("lblRange"));
    QPushButton* next = FDriver->Button("btnNextToSecondPage");
    const QString rangePath = BusPath(range);
    const QString nextPath = BusPath(next);

    auto* channels = FDriver->Find<QListWidget>(QStringLiteral("lbxChannels"));
    channels->item(5)->setCheckState(Qt::Checked);
    channels->item(29)->setCheckState(Qt::Checked); // channels 7 and 31: too wide
    const QString tooWide = range->toPlainText();
    QCOMPARE(tooWide, QStringLiteral("You have exceeded the valid range.\n\nPlease select a valid range to continue."));
    const auto heard = [&](const QString& path, const QString& member, const QString& detail, int value) {
        for (const TBusListener::TSignal& s : listener.Of(path))
            if (s.Member == member && s.Detail == detail && (value < 0 || s.Value == value))
                return s;
        return TBusListener::TSignal();
    };
    // The new message: "its name changed", with the object itself as the
    // signal's value; the listener asks for the name, as a screen reader does.
    QTRY_VERIFY_WITH_TIMEOUT(
        !heard(rangePath, QStringLiteral("PropertyChange"), QStringLiteral("accessible-name"), -1).Path.isEmpty(), 5000);
    const TBusListener::TSignal renamed =
        heard(rangePath, QStringLiteral("PropertyChange"), QStringLiteral("accessible-name"), -1);
    QCOMPARE(renamed.Text, rangePath);
    QCOMPARE(listener.Ask(renamed, QStringLiteral("Name")), tooWide);
    QCOMPARE(listener.RoleName(renamed), QStringLiteral("status bar"));
    // Next: disabled, and its description changed to the reason.
    QTRY_VERIFY(!heard(nextPath, QStringLiteral("StateChanged"), QStringLiteral("enabled"), 0).Path.isEmpty());
    QVERIFY(!heard(nextPath, QStringLiteral("StateChanged"), QStringLiteral("sensitive"), 0).Path.isEmpty());
    const TBusListener::TSignal described =
        heard(nextPath, QStringLiteral("PropertyChange"), QStringLiteral("accessible-description"), -1);
    QVERIFY(!described.Path.isEmpty());
    QCOMPARE(listener.Ask(described, QStringLiteral("Description")),
             QStringLiteral("Next is unavailable: the range is wider than 30 MHz"));

    // Each channel reads as a check box over the bus, ticked or not (the
    // bridge passes no "checkable" state: ATSPI_STATE_CHECKABLE, 41, is
    // missing from both); ATSPI_STATE_CHECKED is 4.
    QAccessibleInterface* listIface = QAccessible::queryAccessibleInterface(channels);
    const QString unticked = QStringLiteral("/org/a11y/atspi/accessible/%1")
                                 .arg(QAccessible::uniqueId(listIface->tableInterface()->cellAt(4, 0)));
    const QString ticked = QStringLiteral("/org/a11y/atspi/accessible/%1")
                               .arg(QAccessible::uniqueId(listIface->tableInterface()->cellAt(5, 0)));
    const quint64 untickedStates = listener.States(renamed.Sender, unticked);
    const quint64 tickedStates = listener.States(renamed.Sender, ticked);
    qInfo("channel states: unticked %llx, ticked %llx", untickedStates, tickedStates);
    QVERIFY(untickedStates != 0);
    QVERIFY(tickedStates & (quint64(1) << 4));
    QVERIFY(!(untickedStates & (quint64(1) << 4)));
    TBusListener::TSignal item = renamed;
    item.Path = unticked;
    QCOMPARE(listener.RoleName(item), QStringLiteral("check box"));
    item.Path = ticked;
    QCOMPARE(listener.RoleName(item), QStringLiteral("check box"));

    // Back within the range: Next enabled, its description empty.
    listener.Signals.clear();
    channels->item(29)->setCheckState(Qt::Unchecked);
    channels->item(6)->setCheckState(Qt::Checked);
    QVERIFY(next->isEnabled());
    QTRY_VERIFY(!heard(nextPath, QStringLiteral("StateChanged"), QStringLiteral("enabled"), 1).Path.isEmpty());
    const TBusListener::TSignal cleared =
        heard(nextPath, QStringLiteral("PropertyChange"), QStringLiteral("accessible-description"), -1);
    QVERIFY(!cleared.Path.isEmpty());
    QCOMPARE(listener.Ask(cleared, QStringLiteral("Description")), QString());
    QCOMPARE(listener.Ask(cleared, QStringLiteral("Name")), QStringLiteral("Next >>"));
    QTest::qWait(300);
    // What the listener heard of these objects, for the record.
    for (const auto& [what, path] : {std::pair{QStringLiteral("range message"), rangePath},
                                     std::pair{QStringLiteral("Next"), nextPath}})
        for (const TBusListener::TSignal& s : listener.Of(path))
            qInfo("%s: %s", qPrintable(what), qPrintable(TBusListener::Line(s)));
    // Besides the name change, the status line's text events carry the new
    // message itself (its line breaks as paragraph separators).
    bool inserted = false;
    for (const TBusListener::TSignal& s : listener.Of(rangePath))
        if (s.Member == QStringLiteral("TextChanged") && s.Detail == QStringLiteral("insert")
            && s.Text.startsWith(QStringLiteral("Your current selections are within the valid range."))
            && s.Text.endsWith(QStringLiteral("You may continue.")))
            inserted = true;
    QVERIFY(inserted);
    // The Alert the program sends has no AT-SPI signal in this toolkit
    // version: nothing else reaches the bus.
    for (const TBusListener::TSignal& s : listener.Of(rangePath))
        QVERIFY2((s.Member == QStringLiteral("PropertyChange") && s.Detail == QStringLiteral("accessible-name"))
                     || s.Member == QStringLiteral("TextChanged"),
                 qPrintable(TBusListener::Line(s)));
#endif
}

// Tab leaves the page-3 grid for the next control and keeps the chosen row;
// Shift+Tab comes back to it.
void TestAccessibility::tabLeavesAntennaGrid()
{
    Open();
    ToPage(3);
    TImpGrid* grid = FDriver->AntennaGrid();
    FDriver->HighlightAntenna(5);
    QCOMPARE(grid->Row(), 5);
    grid->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(grid, Qt::Key_Tab);
    QCOMPARE(Focus()->objectName(), QStringLiteral("chkShowUncarried"));
    QCOMPARE(grid->Row(), 5);
    Key(Qt::Key_Backtab);
    QCOMPARE(Focus(), grid);
    QCOMPARE(grid->Row(), 5);
}

// Escape closes the about box; Alt+A then Enter opens it from the keyboard.
void TestAccessibility::aboutClosesWithEscape()
{
    Open();
    bool shown = false;
    QString name;
    QTimer::singleShot(0, [&] {
        QWidget* about = QApplication::activeModalWidget();
        if (!about)
            return;
        shown = about->isVisible();
        name = Name(about);
        QTest::keyClick(about, Qt::Key_Escape);
        if (about->isVisible())
            about->close(); // Escape failed; end the test
        else
            shown = false;
    });
    QTest::keyClick(FWindow.get(), Qt::Key_A, Qt::AltModifier);
    auto* menu = FDriver->Find<QMenu>(QStringLiteral("PopupMenu2"));
    QTRY_VERIFY(menu->isVisible());
    QTest::keyClick(menu, Qt::Key_A);
    QVERIFY(!name.isEmpty()); // the box was seen
    QVERIFY(!shown);          // and closed by Escape
    QCOMPARE(name, QStringLiteral("About QVX-Series Part Number Builder"));
}

// Where the focus stands on each page as the keyboard leaves it; with
// QVX_SCREENSHOTS set (under Xvfb) the screen is saved at each step, to see
// the focus marks.
void TestAccessibility::focusMarks()
{
    Open();
    // Alt alone puts the menu bar in keyboard mode: File is highlighted.
    QWidget* before = Focus();
    QTest::keyClick(before, Qt::Key_Alt);
    QTRY_COMPARE(Focus(), FDriver->Find<QWidget>(QStringLiteral("ToolBar1")));
    Shot(QStringLiteral("focus-menubar"));
    Key(Qt::Key_Escape);
    QTRY_COMPARE(Focus(), before);
    ToPage(1);
    auto* channels = FDriver->Find<QListWidget>(QStringLiteral("lbxChannels"));
    QCOMPARE(Focus(), channels);
    Shot(QStringLiteral("focus-page1-channels"));
    Key(Qt::Key_Return);
    QCOMPARE(Focus(), FDriver->PowerGrid());
    Shot(QStringLiteral("focus-page2-grid"));
    Key(Qt::Key_Tab);
    QVERIFY(FDriver->PowerGrid()->ActiveEditor());
    QVERIFY(FDriver->PowerGrid()->HasFocusInside());
    Type(QStringLiteral("A"));
    Key(Qt::Key_Tab);
    Type(QStringLiteral("1000"));
    Shot(QStringLiteral("focus-page2-editor"));
    Key(Qt::Key_Tab);
    Key(Qt::Key_Tab);
    Type(QStringLiteral("D"));
    Key(Qt::Key_Tab);
    Type(QStringLiteral("100"));
    Key(Qt::Key_Tab);
    Type(QStringLiteral("D"));
    Key(Qt::Key_Tab);
    Type(QStringLiteral("100"));
    Key(Qt::Key_Return);
    QTRY_VERIFY(!FDriver->PowerGrid()->ActiveEditor());
    Key(Qt::Key_Return);
    QCOMPARE(Focus(), FDriver->AntennaGrid());
    Key(Qt::Key_Down);
    Shot(QStringLiteral("focus-page3-grid"));
    Key(Qt::Key_Return);
    QCOMPARE(Focus(), FDriver->Patterns());
    Key(Qt::Key_Down);
    Key(Qt::Key_Right);
    QCOMPARE(FDriver->Patterns()->selectedItems().size(), 1);
    Shot(QStringLiteral("focus-page4-patterns"));
    Key(Qt::Key_Return);
    QCOMPARE(FDriver->Caption(), QStringLiteral("QVX Part Number"));
    for (int i = 0; i < 2; ++i)
        Key(Qt::Key_Tab);
    QCOMPARE(Focus(), FDriver->Find<TButtonEdit>(QStringLiteral("txtBeamTilt"))->Button());
    Shot(QStringLiteral("focus-page5-beamtilt-button"));
    Key(Qt::Key_Tab);
    Shot(QStringLiteral("focus-page5-series"));
}

// A push button with the focus looks different from the default button:
// the focused Next differs from the unfocused default Next, and with Back
// focused only Back carries the black ring.
void TestAccessibility::buttonFocusIsNotDefault()
{
    Open();
    ToPage(1);
    QPushButton* next = FDriver->Button("btnNextToSecondPage");
    QVERIFY(next->isEnabled() && next->isDefault());
    QVERIFY(!next->hasFocus());
    const QImage asDefault = Picture(next);
    next->setFocus(Qt::TabFocusReason);
    QVERIFY(next->hasFocus());
    const QImage focused = Picture(next);
    Keep(asDefault, QStringLiteral("next-default"));
    Keep(focused, QStringLiteral("next-default-focused"));
    const TFocusMark mark = FocusMark(focused, asDefault);
    QVERIFY2(mark.Pixels >= 100, qPrintable(QString::number(mark.Pixels)));
    QVERIFY2(mark.LowestContrast >= 3, qPrintable(QString::number(mark.LowestContrast)));
    // The ring: 2 pixels wide, 3 inside the edge, in the middle of each side.
    const int w = focused.width(), h = focused.height();
    for (const QPoint at : {QPoint(3, h / 2), QPoint(4, h / 2), QPoint(w - 4, h / 2), QPoint(w / 2, 3),
                            QPoint(w / 2, h - 4)}) {
        QCOMPARE(QColor(focused.pixel(at)), QColor(Qt::black));
        QVERIFY(QColor(asDefault.pixel(at)) != QColor(Qt::black));
    }

    // Page 2: with Back focused only Back carries the ring; Next, the
    // default button, shows none.
    ToPage(2);
    QPushButton* back = FDriver->Button("btnBackToFirstPage");
    QPushButton* next2 = FDriver->Button("btnNextToThirdPage");
    QVERIFY(next2->isEnabled() && next2->isDefault());
    const QImage backPlain = Picture(back);
    back->setFocus(Qt::BacktabFocusReason);
    QVERIFY(back->hasFocus());
    const QImage backFocused = Picture(back);
    const QImage nextPicture = Picture(next2);
    Keep(backFocused, QStringLiteral("back-focused"));
    Keep(nextPicture, QStringLiteral("next-while-back-focused"));
    for (const QPoint at : {QPoint(3, h / 2), QPoint(w - 4, h / 2), QPoint(w / 2, 3)}) {
        QCOMPARE(QColor(backFocused.pixel(at)), QColor(Qt::black));
        QVERIFY(QColor(backPlain.pixel(at)) != QColor(Qt::black));
        QVERIFY(QColor(nextPicture.pixel(at)) != QColor(Qt::black));
    }
    // Enter presses Back now: Back has the default frame, Next has none and
    // looks as Next does when it is no default button.
    QCOMPARE(QColor(backFocused.pixel(w / 2, 0)), QColor(asDefault.pixel(w / 2, 0)));
    QVERIFY(!next2->isDefault());
    const QImage nextPlain = Picture(next2);
    Keep(nextPlain, QStringLiteral("next-not-default"));
    QVERIFY(QColor(nextPlain.pixel(w / 2, 0)) != QColor(asDefault.pixel(w / 2, 0)));
    // Focus elsewhere on the page: Next is the default again, also after it
    // had the focus itself.
    FDriver->PowerGrid()->setFocus(Qt::TabFocusReason);
    QVERIFY(next2->isDefault());
    QCOMPARE(QColor(Picture(next2).pixel(w / 2, 0)), QColor(asDefault.pixel(w / 2, 0)));
    next2->setFocus(Qt::TabFocusReason);
    FDriver->PowerGrid()->setFocus(Qt::TabFocusReason);
    QVERIFY(next2->isDefault());
    QCOMPARE(QColor(Picture(next2).pixel(w / 2, 0)), QColor(asDefault.pixel(w / 2, 0)));
}

// The focus shows where the program put it, before any key: the market on
// opening, and the check box of page 3; the mark stands out at 3:1.
void TestAccessibility::focusShownWithoutKeyboard()
{
    Open();
    auto* us = FDriver->Find<QRadioButton>(QStringLiteral("rgMarketItem0"));
    QTRY_VERIFY(us->hasFocus());
    QVERIFY(!FWindow->testAttribute(Qt::WA_KeyboardFocusChange));
    const QImage focused = Picture(us);
    FDriver->Find<QListWidget>(QStringLiteral("lbxChannels"))->setFocus(Qt::MouseFocusReason);
    const QImage plain = Picture(us);
    Keep(focused, QStringLiteral("us-focused"));
    const TFocusMark mark = FocusMark(focused, plain);
    QVERIFY2(mark.Pixels >= 40, qPrintable(QString::number(mark.Pixels)));
    QVERIFY2(mark.LowestContrast >= 3, qPrintable(QString::number(mark.LowestContrast)));

    ToPage(3);
    auto* show = FDriver->Find<QCheckBox>(QStringLiteral("chkShowUncarried"));
    const QImage showPlain = Picture(show);
    show->setFocus(Qt::TabFocusReason);
    const TFocusMark showMark = FocusMark(Picture(show), showPlain);
    QVERIFY2(showMark.Pixels >= 40, qPrintable(QString::number(showMark.Pixels)));
    QVERIFY2(showMark.LowestContrast >= 3, qPrintable(QString::number(showMark.LowestContrast)));
}

// The beam tilt dialog shows where its focus is: on the list as it opens,
// on OK (its default button) after Tab.
void TestAccessibility::beamTiltDialogShowsFocus()
{
    Open();
    auto* dialog = new TfrmBeamTilt(FWindow.get());
    const auto close = qScopeGuard([dialog] { delete dialog; });
    dialog->SetCurrentBeamTilt(0.75);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    auto* list = dialog->findChild<QComboBox*>(QStringLiteral("cbxNewBeamTilt"));
    auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("btnOK"));
    QTRY_VERIFY(list->hasFocus());
    const QImage listFocused = Picture(list);
    Keep(dialog->grab().toImage(), QStringLiteral("beamtilt-open"));
    const QImage okDefault = Picture(ok);
    QTest::keyClick(list, Qt::Key_Tab);
    QVERIFY(ok->hasFocus());
    QVERIFY(ok->isDefault());
    Keep(dialog->grab().toImage(), QStringLiteral("beamtilt-tab"));
    const TFocusMark listMark = FocusMark(listFocused, Picture(list));
    QVERIFY2(listMark.Pixels >= 100, qPrintable(QString::number(listMark.Pixels)));
    QVERIFY2(listMark.LowestContrast >= 3, qPrintable(QString::number(listMark.LowestContrast)));
    const TFocusMark okMark = FocusMark(Picture(ok), okDefault);
    QVERIFY2(okMark.Pixels >= 100, qPrintable(QString::number(okMark.Pixels)));
    QVERIFY2(okMark.LowestContrast >= 3, qPrintable(QString::number(okMark.LowestContrast)));
}

// White text on the highlight of the page-1 list, the page-3 row and the
// page-4 caption reads at 4.5:1 at least, and the highlight is what the
// selected item shows.
void TestAccessibility::selectionContrast_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("view");
    QTest::newRow("channel list") << 1 << "lbxChannels";
    QTest::newRow("antenna row") << 3 << "grdAntennas";
    QTest::newRow("pattern caption") << 4 << "lvPatterns";
}

void TestAccessibility::selectionContrast()
{
    QFETCH(int, page);
    QFETCH(QString, view);
    Open();
    ToPage(page);
    auto* list = FDriver->Find<QAbstractItemView>(view);
    if (page == 1)
        qobject_cast<QListWidget*>(list)->setCurrentRow(2);
    if (page == 4)
        FDriver->SelectPattern(FDriver->PatternNames().first());
    const QModelIndex selected = list->selectionModel()->selectedIndexes().value(0);
    QVERIFY(selected.isValid());
    // Of a grid row, a cell of the data (the fixed column is never highlighted).
    const QModelIndex current = selected.siblingAtColumn(std::min(3, list->model()->columnCount() - 1));
    const QColor highlight = list->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor text = list->palette().color(QPalette::Active, QPalette::HighlightedText);
    QCOMPARE(text, QColor(Qt::white));
    const double ratio = Contrast(highlight, text);
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
    // The rendered item is painted in that highlight, with text as light.
    const QImage shot = Picture(list->viewport());
    const QRect item = list->visualRect(current).intersected(shot.rect());
    int ground = 0, white = 0;
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left(); x <= item.right(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            ground += pixel == highlight.rgb();
            white += Contrast(QColor(pixel), highlight) >= 4.5 && qGray(pixel) > 200;
        }
    QVERIFY2(ground >= 30, qPrintable(QString::number(ground)));
    QVERIFY2(white >= 3, qPrintable(QString::number(white)));
}

// Every channel of page 1 is a check box to assistive technology, ticked or
// not.
void TestAccessibility::channelItemsCheckable()
{
    Open();
    auto* channels = FDriver->Find<QListWidget>(QStringLiteral("lbxChannels"));
    FDriver->CheckChannel(5);
    QAccessibleInterface* unticked = TableCell(channels, 4, 0);
    QVERIFY(unticked);
    QVERIFY(unticked->state().checkable);
    QVERIFY(!unticked->state().checked);
    QAccessibleInterface* ticked = TableCell(channels, 5, 0);
    QVERIFY(ticked);
    QVERIFY(ticked->state().checkable);
    QVERIFY(ticked->state().checked);
}

// The rows of page 2 are headed by their channel, not by their number.
void TestAccessibility::powerRowHeadersNameChannels()
{
    Open();
    ToPage(2);
    TEditGrid* grid = FDriver->PowerGrid();
    QStringList heads;
    for (int row = 0; row < 3; ++row) {
        QAccessibleInterface* cell = TableCell(grid, row, 2);
        QVERIFY(cell && cell->tableCellInterface());
        const QList<QAccessibleInterface*> headers = cell->tableCellInterface()->rowHeaderCells();
        for (QAccessibleInterface* header : headers) {
            heads << header->text(QAccessible::Name);
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
        }
    }
    QCOMPARE(heads, (QStringList{QStringLiteral("Channel 7"), QStringLiteral("Channel 8"),
                                 QStringLiteral("Channel 9")}));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
    QCOMPARE(iface->tableInterface()->rowDescription(1), QStringLiteral("Channel 8"));
}

// Page 3 as a table: its rows are the antennas (the captions are no row),
// and every column has its caption as header.
void TestAccessibility::antennaTableRowsAndHeaders()
{
    Open();
    ToPage(3);
    TImpGrid* grid = FDriver->AntennaGrid();
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(grid);
    QAccessibleTableInterface* table = iface->tableInterface();
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 17);
    QCOMPARE(table->columnCount(), 8);
    // The first and the last antenna rated for 130.151 kW, in file order.
    QCOMPARE(table->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("QVX12"));
    QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("Circular"));
    QCOMPARE(table->cellAt(16, 2)->text(QAccessible::Name), QStringLiteral("QVX16"));
    QCOMPARE(table->cellAt(0, 2)->tableCellInterface()->rowIndex(), 0);
    QCOMPARE(table->cellAt(16, 2)->tableCellInterface()->columnIndex(), 2);
    QVERIFY(!table->cellAt(17, 0));
    QStringList headers;
    for (int col = 0; col < table->columnCount(); ++col)
        headers << table->columnDescription(col);
    QVERIFY2(!headers.contains(QString()), qPrintable(headers.join(u'|')));
    QCOMPARE(headers.value(0), QStringLiteral("Power"));
    QCOMPARE(headers.value(2), QStringLiteral("Series"));
}

// Drop-down lists are named by their caption whatever they show.
void TestAccessibility::listsNamedByLabel()
{
    Open();
    auto* dialog = new TfrmBeamTilt(FWindow.get());
    const auto close = qScopeGuard([dialog] { delete dialog; });
    auto* tilt = dialog->findChild<QComboBox*>(QStringLiteral("cbxNewBeamTilt"));
    QCOMPARE(tilt->currentText(), QStringLiteral("0.25"));
    QCOMPARE(Name(tilt), QStringLiteral("Select New Beam Tilt"));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(tilt);
    QCOMPARE(iface->text(QAccessible::Value), QStringLiteral("0.25"));

    QTest::mouseClick(FDriver->Find<QRadioButton>(QStringLiteral("rgSelectionTypeItem1")), Qt::LeftButton);
    auto* begin = FDriver->Find<QComboBox>(QStringLiteral("cbxBegFrequency"));
    begin->setCurrentIndex(3);
    QVERIFY(!begin->currentText().isEmpty());
    QCOMPARE(Name(begin), QStringLiteral("Beginning Frequency"));
    QCOMPARE(Name(FDriver->Find<QComboBox>(QStringLiteral("cbxEndFrequency"))), QStringLiteral("Ending Frequency"));

    QTest::mouseClick(FDriver->Find<QRadioButton>(QStringLiteral("rgSelectionTypeItem0")), Qt::LeftButton);
    ToPage(2);
    FDriver->ClickPowerCell(2, 1);
    auto* format = qobject_cast<QComboBox*>(FDriver->PowerGrid()->ActiveEditor());
    QVERIFY(format);
    QCOMPARE(format->currentText(), QStringLiteral("Analog"));
    QCOMPARE(Name(format), QStringLiteral("Format"));
}

// The beam tilt field takes no typing, and says so as the page's other
// read-only fields do.
void TestAccessibility::beamTiltFieldReadOnly()
{
    Open();
    ToPage(5);
    auto* field = FDriver->Find<TButtonEdit>(QStringLiteral("txtBeamTilt"));
    const QAccessible::State state = QAccessible::queryAccessibleInterface(field)->state();
    const QAccessible::State series =
        QAccessible::queryAccessibleInterface(FDriver->Find<QLineEdit>(QStringLiteral("txtSeries")))->state();
    QVERIFY(state.readOnly);
    QCOMPARE(state.readOnly, series.readOnly);
    QCOMPARE(state.editable, series.editable);
    // Typing still changes nothing.
    field->setFocus();
    QTest::keyClicks(field, QStringLiteral("9"));
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(field->text(), FDriver->Text("txtBeamTilt"));
    QVERIFY(!field->text().isEmpty());
}

// No control or text of page 5 is named by a bare mark.
void TestAccessibility::noNamelessMarks()
{
    Open();
    ToPage(5);
    QStringList marks;
    for (QLabel* label : FDriver->Find<QWidget>(QStringLiteral("TabSheet5"))->findChildren<QLabel*>())
        if (label->isVisible() && Name(label).trimmed() == QStringLiteral("*"))
            marks << label->objectName();
    QCOMPARE(marks.size(), 0);
}

QVX_GUI_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
