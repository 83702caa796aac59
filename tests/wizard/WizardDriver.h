#pragma once

// Drives the real main window as a user does: mouse clicks and key presses
// on its widgets, found by their names.

#include "ui/EditGrid.h"
#include "ui/ImpGrid.h"
#include "ui/ButtonEdit.h"
#include "ui/dlgbeamtilt.h"
#include "wizard/main.h"
#include "TestSupport.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QToolButton>

#ifdef Q_OS_WIN
// On Windows the native settings are the registry itself, which
// QSettings::setPath does not move: the keys of the program's own settings
// and of the quoting program are saved and emptied while the object lives,
// then put back as they were, so that no test sees another's values and the
// user's own stay.
class TRegistrySandbox
{
public:
    TRegistrySandbox()
    {
        for (const QString& key : Keys()) {
            QSettings settings(key, QSettings::NativeFormat);
            QMap<QString, QVariant>& values = FSaved[key];
            for (const QString& name : settings.allKeys())
                values.insert(name, settings.value(name));
            settings.clear();
        }
    }
    ~TRegistrySandbox()
    {
        for (auto it = FSaved.cbegin(); it != FSaved.cend(); ++it) {
            QSettings settings(it.key(), QSettings::NativeFormat);
            settings.clear();
            for (auto v = it.value().cbegin(); v != it.value().cend(); ++v)
                settings.setValue(v.key(), v.value());
        }
    }
    TRegistrySandbox(const TRegistrySandbox&) = delete;
    TRegistrySandbox& operator=(const TRegistrySandbox&) = delete;

private:
    static QStringList Keys()
    {
        return {QStringLiteral("HKEY_CURRENT_USER\\Software\\QVX\\QVX-Series PNB"),
                QStringLiteral("HKEY_CURRENT_USER\\Software\\Telvar\\Common Files")};
    }
    QMap<QString, QMap<QString, QVariant>> FSaved;
};
#endif

// A program folder holding a copy of the shipped data tables and pictures,
// with its own (empty) user settings.
class TInstalledProgram : public TShippedProgram
{
public:
    TInstalledProgram()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Path(QStringLiteral("config")));
    }
    // Points the quoting program's shared folder at a copy of the sample price list.
    void ConnectSamplePriceList()
    {
        const QString shared = Path(QStringLiteral("shared"));
        QDir().mkpath(shared);
        QFile::copy(QStringLiteral(QVX_SOURCE_DIR "/samples/M_RUR.dat"), shared + QStringLiteral("/M_RUR.dat"));
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Telvar"),
                  QStringLiteral("Common Files"))
            .setValue(QStringLiteral("Path"), shared);
    }
#ifdef Q_OS_WIN
private:
    TRegistrySandbox FRegistry;
#endif
};

class TWizardDriver
{
public:
    explicit TWizardDriver(QWidget* window) : FWindow(window) {}

    template <typename T> T* Find(const QString& name) const
    {
        T* w = FWindow->findChild<T*>(name);
        if (!w)
            qFatal("no widget %s", qPrintable(name));
        return w;
    }
    QPushButton* Button(const char* name) const { return Find<QPushButton>(QLatin1String(name)); }
    QString Text(const char* lineEdit) const { return Find<QLineEdit>(QLatin1String(lineEdit))->text(); }
    QString Caption() const { return Find<QLabel>(QStringLiteral("lblMainCaption"))->text(); }

    void Click(const char* button) const { QTest::mouseClick(Button(button), Qt::LeftButton); }

    // Page 1: ticks a channel with the keyboard.
    void CheckChannel(int row) const
    {
        auto* list = Find<QListWidget>(QStringLiteral("lbxChannels"));
        list->setFocus();
        list->setCurrentRow(row);
        if (list->item(row)->checkState() != Qt::Checked)
            QTest::keyClick(list, Qt::Key_Space);
    }

    // Page 2.
    TEditGrid* PowerGrid() const { return Find<TEditGrid>(QStringLiteral("grdChannels")); }
    void ClickPowerCell(int col, int row) const
    {
        TEditGrid* grid = PowerGrid();
        const QModelIndex index = grid->model()->index(row - 1, col - 1);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }
    void ChooseFormat(int row, const QString& format) const
    {
        ClickPowerCell(2, row);
        auto* list = qobject_cast<QComboBox*>(PowerGrid()->ActiveEditor());
        QVERIFY(list);
        QAbstractItemView* popup = list->view();
        QTRY_VERIFY(popup->isVisible());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const QModelIndex item = popup->model()->index(list->findText(format), 0);
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, popup->visualRect(item).center());
        QTRY_VERIFY(!popup->isVisible());
    }
    void TypePower(int col, int row, const QString& text) const
    {
        ClickPowerCell(col, row);
        QWidget* editor = PowerGrid()->ActiveEditor();
        QVERIFY(editor);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Backspace);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // Page 3: highlights a data row with the mouse.
    TImpGrid* AntennaGrid() const { return Find<TImpGrid>(QStringLiteral("grdAntennas")); }
    void HighlightAntenna(int row) const
    {
        TImpGrid* grid = AntennaGrid();
        const QModelIndex index = grid->model()->index(row, 2);
        grid->scrollTo(index);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    }

    // Page 4: clicks a pattern's picture.
    QListWidget* Patterns() const { return Find<QListWidget>(QStringLiteral("lvPatterns")); }
    QStringList PatternNames() const
    {
        QStringList names;
        for (int i = 0; i < Patterns()->count(); ++i)
            names << Patterns()->item(i)->text();
        return names;
    }
    void SelectPattern(const QString& name) const
    {
        QListWidget* list = Patterns();
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        QVERIFY2(!found.isEmpty(), qPrintable(name));
        list->scrollToItem(found.first());
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.first()).center());
    }

    // Page 5: the button in the beam tilt field, then the dialog: choose the
    // item with the keyboard and press OK or Cancel. Returns the dialog, or
    // null when there was none or it has no such item (it is then cancelled).
    TfrmBeamTilt* ChangeBeamTilt(const QString& item, bool ok) const
    {
        TfrmBeamTilt* seen = nullptr;
        QTimer::singleShot(0, [&seen, item, ok] {
            auto* dialog = qobject_cast<TfrmBeamTilt*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = dialog;
            auto* list = dialog->findChild<QComboBox*>(QStringLiteral("cbxNewBeamTilt"));
            list->setFocus();
            while (list->currentText() != item && list->currentIndex() < list->count() - 1)
                QTest::keyClick(list, Qt::Key_Down);
            while (list->currentText() != item && list->currentIndex() > 0)
                QTest::keyClick(list, Qt::Key_Up);
            const bool found = list->currentText() == item;
            if (!found) {
                qWarning("the beam tilt dialog has no item %s", qPrintable(item));
                seen = nullptr;
            }
            QTest::mouseClick(dialog->findChild<QPushButton*>(ok && found ? QStringLiteral("btnOK")
                                                                          : QStringLiteral("btnCancel")),
                              Qt::LeftButton);
        });
        QTest::mouseClick(Find<TButtonEdit>(QStringLiteral("txtBeamTilt"))->Button(), Qt::LeftButton);
        return seen;
    }

private:
    QWidget* FWindow;
};

// The program folder, recorded message boxes and the real main window (with
// its beam tilt dialog, as the start-up makes them) of one GUI test
// function. Call SetUp from init() and TearDown from cleanup().
class TWindowFixture
{
protected:
    void SetUp()
    {
        FProgram = std::make_unique<TInstalledProgram>();
        FBoxes = std::make_unique<TBoxRecorder>();
    }
    void TearDown()
    {
        if (FWindow)
            FWindow->close();
        FDriver.reset();
        FWindow.reset();
        FBoxes.reset();
        FProgram.reset();
        QCOMPARE(LeftOpenWindows(), QString());
    }
    // Opens the main window at (40, 30), shown and active.
    void Open()
    {
        FWindow = std::make_unique<TfrmMain>();
        FWindow->SetBeamTiltDialog(new TfrmBeamTilt(FWindow.get()));
        FWindow->move(40, 30);
        FWindow->show();
        QVERIFY(QTest::qWaitForWindowExposed(FWindow.get()));
        FWindow->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(FWindow.get()));
        FDriver = std::make_unique<TWizardDriver>(FWindow.get());
    }

    std::unique_ptr<TInstalledProgram> FProgram;
    std::unique_ptr<TBoxRecorder> FBoxes;
    std::unique_ptr<TfrmMain> FWindow;
    std::unique_ptr<TWizardDriver> FDriver;
};
