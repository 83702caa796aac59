// Configurations: the user's choices saved to a file, and a file opened by
// replaying the wizard's steps on the current data tables, through the pages'
// own handlers.

#include "wizard/main.h"

#include "core/Errors.h"
#include "exchange/ConfigurationFile.h"
#include "exchange/OrderFile.h"
#include "ui/EditGrid.h"
#include "ui/FileDialog.h"
#include "ui/ImpGrid.h"
#include "ui/MessageBox.h"
#include "session/AntennaLogic.h"
#include "session/ChannelLogic.h"
#include "session/SummaryLogic.h"

#include <QAbstractButton>
#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace {

// The recent list keeps this many paths. Longer stored lists are cut on reading and on writing.
constexpr int RecentCount = 5;

// The program's own user settings (not the quoting program's).
QSettings ProgramSettings()
{
    // Stored per user, separate from other programs' settings.
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QVX"),
                     QStringLiteral("QVX-Series PNB"));
}

QString ConfigurationFilter()
{
    //: The file type of the file dialogs; %1 is the file name pattern.
    return TfrmMain::tr("QVX configurations (%1)")
        .arg(QStringLiteral("*.") + ConfigurationExtension());
}

QString DisplayName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The suffix is compared without regard to case. A remote URL never counts as a configuration.
bool IsConfigurationFile(const QUrl& url)
{
    return url.isLocalFile() &&
           QFileInfo(url.toLocalFile()).suffix().compare(ConfigurationExtension(), Qt::CaseInsensitive) == 0;
}

// What was dropped, the configuration files first (in the order dropped),
// then everything else; empty when no configuration file is among it.
QStringList DroppedConfigurations(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls())
        return {};
    QStringList configurations;
    QStringList others;
    // If a picture and then a configuration are dropped, the result is the configuration followed
    // by the picture.
    for (const QUrl& url : mime->urls()) {
        if (IsConfigurationFile(url))
            configurations << url.toLocalFile();
        else
            others << (url.isLocalFile() ? url.toLocalFile() : url.toDisplayString());
    }
    // A drop with no configuration in it is refused as a whole, even if it holds other files.
    return configurations.isEmpty() ? QStringList() : configurations + others;
}

} // namespace

QStringList RecentConfigurations()
{
    return ProgramSettings().value(QStringLiteral("RecentConfigurations")).toStringList().mid(0, RecentCount);
}

void TfrmMain::BuildConfigurationMenu(QMenu* file)
{
    actOpenConfiguration = file->addAction(tr("&Open Configuration..."));
    actOpenConfiguration->setObjectName(QStringLiteral("actOpenConfiguration"));
    actOpenConfiguration->setShortcut(QKeySequence::Open);
    connect(actOpenConfiguration, &QAction::triggered, this, &TfrmMain::OpenConfigurationClick);
    actSaveConfiguration = file->addAction(tr("&Save Configuration..."));
    actSaveConfiguration->setObjectName(QStringLiteral("actSaveConfiguration"));
    actSaveConfiguration->setShortcut(QKeySequence::Save);
    connect(actSaveConfiguration, &QAction::triggered, this, &TfrmMain::SaveConfigurationClick);
    mnuRecentConfigurations = file->addMenu(tr("&Recent Configurations"));
    mnuRecentConfigurations->setObjectName(QStringLiteral("mnuRecentConfigurations"));
    // The menu is rebuilt each time it opens, so it reflects settings changed since it was last
    // built.
    connect(mnuRecentConfigurations, &QMenu::aboutToShow, this, &TfrmMain::FillRecentConfigurations);
    FillRecentConfigurations();
    file->addSeparator();
    // Drops are accepted by the window only once the menu exists; see dragEnterEvent.
    setAcceptDrops(true);
}

void TfrmMain::FillRecentConfigurations()
{
    mnuRecentConfigurations->clear();
    const QStringList recent = RecentConfigurations();
    // The number becomes the entry's shortcut key: the first path is shown as "&1 ...", so
    // pressing 1 opens it.
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        // An "&" in the path is shown as it is, not taken for a shortcut key.
        QAction* action = mnuRecentConfigurations->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path).replace(
                u'&', QStringLiteral("&&"))));
        // The path is captured by value, so each action keeps its own path after the loop.
        connect(action, &QAction::triggered, this, [this, path] { OpenRecentConfiguration(path); });
    }
    // With no recent files the submenu is greyed out rather than shown empty.
    mnuRecentConfigurations->setEnabled(!recent.isEmpty());
}

void TfrmMain::RememberConfiguration(const QString& path)
{
    QSettings settings = ProgramSettings();
    // The stored list is read whole here; it is cut to RecentCount only when written back.
    QStringList recent = settings.value(QStringLiteral("RecentConfigurations")).toStringList();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Paths are stored absolute, so the same file reached by two routes appears only once.
    // Reopening C from [A,B,C,D,E] gives [C,A,B,D,E]; a new F gives [F,A,B,C,D].
    recent.removeAll(absolute);
    recent.prepend(absolute);
    settings.setValue(QStringLiteral("RecentConfigurations"), recent.mid(0, RecentCount));
    // The next open or save dialog starts in this folder.
    settings.setValue(QStringLiteral("ConfigurationFolder"), QFileInfo(absolute).absolutePath());
    FillRecentConfigurations();
}

void TfrmMain::UpdateConfigurationActions()
{
    // The pointer is checked because this may run before BuildConfigurationMenu has created the
    // action.
    if (actSaveConfiguration)
        actSaveConfiguration->setEnabled(FSession.Page() >= 2);
}

void TfrmMain::SaveConfigurationClick()
{
    // Before page 2 there is nothing to save; the shortcut can still fire even when the action is
    // disabled.
    if (FSession.Page() < 2)
        return;
    RunHandler([this] {
        QString folder = ProgramSettings().value(QStringLiteral("ConfigurationFolder")).toString();
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // An empty path means the dialog was cancelled, and nothing is written.
        const QString path = TFileDialog::SaveFile(this, tr("Save Configuration"), folder,
                                                   ConfigurationFilter(), ConfigurationExtension());
        if (path.isEmpty())
            return;
        // The configuration is stamped with the current time in UTC.
        SaveConfiguration(path, FSession.Configuration(QDateTime::currentDateTimeUtc()));
        // The file is remembered only after SaveConfiguration returns; a throwing save leaves the
        // recent list unchanged.
        RememberConfiguration(path);
    });
}

void TfrmMain::OpenConfigurationClick()
{
    QString folder = ProgramSettings().value(QStringLiteral("ConfigurationFolder")).toString();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        TFileDialog::OpenFile(this, tr("Open Configuration"), folder, ConfigurationFilter());
    if (!path.isEmpty())
        OpenConfigurationFile(path);
}

bool TfrmMain::OpenConfigurationFile(const QString& path)
{
    // The file is read whole before anything changes: a bad one leaves the
    // wizard as it was.
    TConfiguration configuration;
    // If RunHandler returns false, the load failed and the wizard is left untouched.
    if (!RunHandler([&] { configuration = LoadConfiguration(path); }))
        return false;
    return OpenLoadedConfiguration(path, configuration);
}

bool TfrmMain::OpenLoadedConfiguration(const QString& path, const TConfiguration& configuration)
{
    // The recent files are written to the user settings once the page is
    // shown: a settings file on a slow disk must not hold the page up.
    QTimer::singleShot(0, this, [this, path] { RememberConfiguration(path); });
    // Messages name the file by its file name only, without the folder.
    return ReplayConfiguration(configuration, DisplayName(path));
}

bool TfrmMain::OpenConfigurationFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return false;
    // Only the first path is opened; the rest are listed in the message, even when the first fails
    // to open.
    const bool opened = OpenConfigurationFile(paths.constFirst());
    if (paths.size() > 1) {
        QStringList others;
        for (const QString& other : paths.mid(1))
            others << QDir::toNativeSeparators(other);
        TMessageBox::Information(
            tr("Only one configuration is opened at a time: the first one "
               "given, %1. These were not opened:\n\n%2")
                .arg(QDir::toNativeSeparators(paths.constFirst()), others.join(u'\n')));
    }
    return opened;
}

// A recent file that is gone: the message says so and offers to take it off
// the list (it may only be on a drive that is not there now).
void TfrmMain::OpenRecentConfiguration(const QString& path)
{
    TConfiguration configuration;
    QString problem;
    // A missing file is handled by asking to remove it. A file that exists but cannot be read
    // rethrows, and RunHandler deals with it like any other error.
    if (!RunHandler([&] {
            try {
                configuration = LoadConfiguration(path);
            } catch (const EFileError& e) {
                if (QFileInfo::exists(path))
                    throw;
                problem = e.Message();
            }
        }))
        return;
    // An empty problem means the load succeeded.
    if (problem.isEmpty()) {
        OpenLoadedConfiguration(path, configuration);
        return;
    }
    // The answer defaults to No, so the entry is removed only on an explicit Yes.
    if (TMessageBox::Ask(
            QMessageBox::Question, QStringLiteral("QVX-Series PNB"),
            tr("%1\n\nRemove it from the recent configurations?").arg(ErrorBoxText(problem)),
            QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    QSettings settings = ProgramSettings();
    QStringList recent = settings.value(QStringLiteral("RecentConfigurations")).toStringList();
    // The path is removed as it was listed, which is the form RememberConfiguration stored.
    recent.removeAll(path);
    settings.setValue(QStringLiteral("RecentConfigurations"), recent);
    FillRecentConfigurations();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag without a configuration is not accepted, so the cursor shows it cannot drop there.
    if (!DroppedConfigurations(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent* event)
{
    const QStringList paths = DroppedConfigurations(event->mimeData());
    if (paths.isEmpty())
        return;
    event->acceptProposedAction();
    OpenConfigurationFiles(paths);
}

bool TfrmMain::ReplayConfiguration(const TConfiguration& configuration, const QString& name)
{
    // The session takes the configuration's steps alone; the window then
    // shows where it got to.
    FPictures.Clear();
    const TReplay replay = FSession.Replay(configuration);
    ShowSession();
    // Stop means the replay halted partway through. The window already shows the page it reached,
    // and the caller gets false.
    if (replay.Stop) {
        TMessageBox::Information(
            tr("%1 could be opened only up to this page, \"%2\": %3")
                .arg(name, FSession.Navigation().Caption(), ErrorBoxText(replay.Stop->Text())));
        return false;
    }
    // The configuration did open; these differences are only reported, and true is still returned.
    if (!replay.Differences.isEmpty()) {
        QStringList lines;
        for (const TResultDifference& d : replay.Differences) {
            // The Quoted flag chooses the form with quotation marks, for values that are texts.
            lines << (d.Quoted ? tr("%1: saved \"%2\", now \"%3\"") : tr("%1: saved %2, now %3"))
                         .arg(d.What, d.Saved, d.Now);
        }
        TMessageBox::Information(tr("The data tables have changed since %1 was saved:\n\n%2")
                                     .arg(name, lines.join(u'\n')));
    }
    return true;
}
