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
#include "wizard/AntennaLogic.h"
#include "wizard/ChannelLogic.h"
#include "wizard/SummaryLogic.h"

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

constexpr int RecentCount = 5;

// The program's own user settings (not the quoting program's).
QSettings ProgramSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("QVX"),
                     QStringLiteral("QVX-Series PNB"));
}

QString ConfigurationFilter()
{
    return QStringLiteral("QVX configurations (*.%1)").arg(ConfigurationExtension());
}

QString DisplayName(const QString& path)
{
    return QFileInfo(path).fileName();
}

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
    for (const QUrl& url : mime->urls()) {
        if (IsConfigurationFile(url))
            configurations << url.toLocalFile();
        else
            others << (url.isLocalFile() ? url.toLocalFile() : url.toDisplayString());
    }
    return configurations.isEmpty() ? QStringList() : configurations + others;
}

} // namespace

QStringList RecentConfigurations()
{
    return ProgramSettings().value(QStringLiteral("RecentConfigurations")).toStringList().mid(0, RecentCount);
}

void TfrmMain::BuildConfigurationMenu(QMenu* file)
{
    actOpenConfiguration = file->addAction(QStringLiteral("&Open Configuration..."));
    actOpenConfiguration->setObjectName(QStringLiteral("actOpenConfiguration"));
    actOpenConfiguration->setShortcut(QKeySequence::Open);
    connect(actOpenConfiguration, &QAction::triggered, this, &TfrmMain::OpenConfigurationClick);
    actSaveConfiguration = file->addAction(QStringLiteral("&Save Configuration..."));
    actSaveConfiguration->setObjectName(QStringLiteral("actSaveConfiguration"));
    actSaveConfiguration->setShortcut(QKeySequence::Save);
    connect(actSaveConfiguration, &QAction::triggered, this, &TfrmMain::SaveConfigurationClick);
    mnuRecentConfigurations = file->addMenu(QStringLiteral("&Recent Configurations"));
    mnuRecentConfigurations->setObjectName(QStringLiteral("mnuRecentConfigurations"));
    connect(mnuRecentConfigurations, &QMenu::aboutToShow, this, &TfrmMain::FillRecentConfigurations);
    FillRecentConfigurations();
    file->addSeparator();
    setAcceptDrops(true);
}

void TfrmMain::FillRecentConfigurations()
{
    mnuRecentConfigurations->clear();
    const QStringList recent = RecentConfigurations();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        // An "&" in the path is shown as it is, not taken for a shortcut key.
        QAction* action = mnuRecentConfigurations->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QDir::toNativeSeparators(path).replace(
                u'&', QStringLiteral("&&"))));
        connect(action, &QAction::triggered, this, [this, path] { OpenRecentConfiguration(path); });
    }
    mnuRecentConfigurations->setEnabled(!recent.isEmpty());
}

void TfrmMain::RememberConfiguration(const QString& path)
{
    QSettings settings = ProgramSettings();
    QStringList recent = settings.value(QStringLiteral("RecentConfigurations")).toStringList();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    settings.setValue(QStringLiteral("RecentConfigurations"), recent.mid(0, RecentCount));
    settings.setValue(QStringLiteral("ConfigurationFolder"), QFileInfo(absolute).absolutePath());
    FillRecentConfigurations();
}

void TfrmMain::UpdateConfigurationActions()
{
    if (actSaveConfiguration)
        actSaveConfiguration->setEnabled(FNavigation.Page() >= 2);
}

TConfiguration TfrmMain::CurrentConfiguration() const
{
    TConfiguration configuration;
    configuration.Page = qBound(2, FNavigation.Page(), 5);
    configuration.Saved = QDateTime::currentDateTimeUtc();
    configuration.Choices = FChoices;
    TWizardChoices& c = configuration.Choices;
    c.Pages = configuration.Page - 1;
    // The page the user is on, as far as it goes.
    switch (configuration.Page) {
    case 2:
        c.PowerRows = ChannelPowerRows(FPowerRows);
        break;
    case 3:
        c.Antenna = FAntennaTable.RowCount() > 0 ? AntennaKeyOf(FAntennaTable, grdAntennas->Row() - 1)
                                                 : TAntennaKey();
        break;
    case 4: {
        const QList<QListWidgetItem*> selected = lvPatterns->selectedItems();
        c.Pattern = selected.isEmpty() ? QString() : selected.first()->text();
        break;
    }
    default:
        configuration.Result = {txtPartNumber->text(), memDescription->toPlainText(),
                                lblPrice->text().trimmed(), txtPrice->text(), StripMoney(txtPrice->text()),
                                QLocale().name()};
        break;
    }
    return configuration;
}

void TfrmMain::SaveConfigurationClick()
{
    if (FNavigation.Page() < 2)
        return;
    RunHandler([this] {
        QString folder = ProgramSettings().value(QStringLiteral("ConfigurationFolder")).toString();
        if (folder.isEmpty())
            folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        const QString path = TFileDialog::SaveFile(this, QStringLiteral("Save Configuration"), folder,
                                                   ConfigurationFilter(), ConfigurationExtension());
        if (path.isEmpty())
            return;
        SaveConfiguration(path, CurrentConfiguration());
        RememberConfiguration(path);
    });
}

void TfrmMain::OpenConfigurationClick()
{
    QString folder = ProgramSettings().value(QStringLiteral("ConfigurationFolder")).toString();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString path =
        TFileDialog::OpenFile(this, QStringLiteral("Open Configuration"), folder, ConfigurationFilter());
    if (!path.isEmpty())
        OpenConfigurationFile(path);
}

bool TfrmMain::OpenConfigurationFile(const QString& path)
{
    // The file is read whole before anything changes: a bad one leaves the
    // wizard as it was.
    TConfiguration configuration;
    if (!RunHandler([&] { configuration = LoadConfiguration(path); }))
        return false;
    return OpenLoadedConfiguration(path, configuration);
}

bool TfrmMain::OpenLoadedConfiguration(const QString& path, const TConfiguration& configuration)
{
    // The recent files are written to the user settings once the page is
    // shown: a settings file on a slow disk must not hold the page up.
    QTimer::singleShot(0, this, [this, path] { RememberConfiguration(path); });
    return ReplayConfiguration(configuration, DisplayName(path));
}

bool TfrmMain::OpenConfigurationFiles(const QStringList& paths)
{
    if (paths.isEmpty())
        return false;
    const bool opened = OpenConfigurationFile(paths.constFirst());
    if (paths.size() > 1) {
        QStringList others;
        for (const QString& other : paths.mid(1))
            others << QDir::toNativeSeparators(other);
        TMessageBox::Information(QStringLiteral("Only one configuration is opened at a time: the first one "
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
    if (problem.isEmpty()) {
        OpenLoadedConfiguration(path, configuration);
        return;
    }
    if (TMessageBox::Ask(QMessageBox::Question, QStringLiteral("QVX-Series PNB"),
                         ErrorBoxText(problem) +
                             QStringLiteral("\n\nRemove it from the recent configurations?"),
                         QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes)
        return;
    QSettings settings = ProgramSettings();
    QStringList recent = settings.value(QStringLiteral("RecentConfigurations")).toStringList();
    recent.removeAll(path);
    settings.setValue(QStringLiteral("RecentConfigurations"), recent);
    FillRecentConfigurations();
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event)
{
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
    const TWizardChoices& c = configuration.Choices;
    const auto stop = [this, &name](const QString& reason) {
        SyncNavigation();
        TMessageBox::Information(QStringLiteral("%1 could be opened only up to this page, \"%2\": %3")
                                     .arg(name, FNavigation.Caption(), reason));
        return false;
    };
    const auto reached = [this](int page) {
        SyncNavigation();
        return FNavigation.Page() == page; // otherwise the page's own error box was shown
    };

    // Page 1, as a user starts it: the market, the selection type, then the
    // channels or the frequencies.
    while (FNavigation.Back()) {
    }
    SyncNavigation();
    if (QAbstractButton* market = FMarketButtons->button(c.Market); market && !market->isChecked())
        market->setChecked(true); // the page's own handler follows
    else
        rgMarketClick(c.Market);
    if (Market != c.Market)
        return false; // the channel table could not be loaded; its error was shown
    if (QAbstractButton* type = FSelectionTypeButtons->button(c.SelectionType); type && !type->isChecked())
        type->setChecked(true);
    else
        rgSelectionTypeClick(c.SelectionType);
    if (c.SelectionType == 0) {
        if (const std::optional<QString> missing = MissingChannel(c.Channels, FChannelTable))
            return stop(QStringLiteral("channel %1 is no longer in %2.").arg(*missing, ChannelFileName(c.Market)));
        const QList<bool> checked = ::ChannelChecks(c.Channels, FChannelTable);
        {
            const QSignalBlocker quiet(lbxChannels);
            for (int i = 0; i < lbxChannels->count() && i < checked.size(); ++i)
                lbxChannels->item(i)->setCheckState(checked[i] ? Qt::Checked : Qt::Unchecked);
        }
        lbxChannelsClickCheck();
    } else {
        const int begin = cbxBegFrequency->findData(c.BeginFrequency.value_or(QString()));
        const int end = cbxEndFrequency->findData(c.EndFrequency.value_or(QString()));
        if (begin < 0 || end < 0)
            return stop(QStringLiteral("the frequency %1 MHz is no longer in %2.")
                            .arg(begin < 0 ? c.BeginFrequency.value_or(QString()) : c.EndFrequency.value_or(QString()),
                                 ChannelFileName(c.Market)));
        {
            const QSignalBlocker quietBegin(cbxBegFrequency);
            const QSignalBlocker quietEnd(cbxEndFrequency);
            cbxBegFrequency->setCurrentIndex(begin);
            cbxEndFrequency->setCurrentIndex(end);
        }
        const TRangeCheck check = ::CheckFrequencyRange(c.BeginFrequency, c.EndFrequency);
        if (!check.Information.isEmpty()) {
            ShowRange(check.Message);
            FNavigation.SetNextEnabled(1, false);
            return stop(check.Information);
        }
        cbxFrequencyChange();
    }
    if (!FNavigation.NextEnabled(1))
        return stop(QStringLiteral("the range is no longer within %1 MHz.").arg(MaxRangeMHz));
    btnNextToSecondPageClick();
    if (!reached(2))
        return false;

    // Page 2: every row as typed, through the grid's own edit handler.
    QStringList now;
    QStringList saved;
    for (int r = 1; r <= FPowerRows.Rows(); ++r)
        now << FPowerRows.At(TChannelPowerGrid::colChannel, r).Text();
    for (const TChannelPowerRow& row : c.PowerRows)
        saved << row.Channel;
    if (now != saved)
        return stop(QStringLiteral("the choice now gives the channels %1; the configuration has %2.")
                        .arg(now.join(QStringLiteral(", ")), saved.join(QStringLiteral(", "))));
    for (int r = 1; r <= FPowerRows.Rows(); ++r) {
        const TChannelPowerRow& row = c.PowerRows[r - 1];
        if (!row.Format.isEmpty() && row.Format != u"Analog" && row.Format != u"Digital")
            return stop(QStringLiteral("channel %1 has the format \"%2\", which the page does not offer.")
                            .arg(row.Channel, row.Format));
        const std::array<std::pair<int, QString>, 4> cells = {
            std::pair{int(TChannelPowerGrid::colFormat), row.Format},
            std::pair{int(TChannelPowerGrid::colPeakVisual), row.PeakVisualPower},
            std::pair{int(TChannelPowerGrid::colAural), row.AuralPercent},
            std::pair{int(TChannelPowerGrid::colDigitalAverage), row.DigitalAveragePower}};
        for (const auto& [col, text] : cells) {
            if (FPowerRows.At(col, r).Locked || (text.isEmpty() && FPowerRows.At(col, r).Text().isEmpty()))
                continue;
            grdChannels->SetCell(col, r, text);
            grdChannelsCellEdit(col, r, true);
        }
    }
    if (configuration.Page == 2)
        return true;
    if (!FNavigation.NextEnabled(2))
        return stop(QStringLiteral("the channel powers are not complete for the page's rules."));
    btnNextToThirdPageClick();
    if (!reached(3))
        return false;

    // Page 3: the antenna by its key.
    const QString antenna = QStringLiteral("%1 %2 %3").arg(c.Antenna.Series, c.Antenna.Power, c.Antenna.Polarization);
    if (configuration.Page == 3 && c.Antenna.Series.isEmpty())
        return true;
    const qsizetype entry = FindAntenna(FAntennaTable, c.Antenna);
    if (entry < 0) {
        QString reason = QStringLiteral("the antenna %1 is no longer in Antennas.tbl.").arg(antenna);
        RunHandler([&] {
            for (const TUncarriedAntenna& other : LoadUncarriedAntennas(CombinedPeakPower(FChoices.PowerRows))) {
                TTxtTable line;
                line.Rows = {other.Line};
                if (AntennaKeyOf(line, 0) == c.Antenna) {
                    reason = QStringLiteral("the antenna %1 can no longer carry the channels (%2).")
                                 .arg(antenna, other.Reason);
                    break;
                }
            }
        });
        return stop(reason);
    }
    grdAntennas->SetRow(int(entry) + 1);
    if (configuration.Page == 3)
        return true;
    btnNextToFourthPageClick();
    if (!reached(4))
        return false;

    // Page 4: the pattern by its name.
    if (configuration.Page == 4 && c.Pattern.isEmpty())
        return true;
    const QList<QListWidgetItem*> items = lvPatterns->findItems(c.Pattern, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (items.isEmpty())
        return stop(QStringLiteral("the pattern %1 is no longer offered for the antenna %2.").arg(c.Pattern, antenna));
    lvPatterns->setCurrentItem(items.first());
    items.first()->setSelected(true);
    SyncNavigation();
    if (configuration.Page == 4 || !FNavigation.NextEnabled(4))
        return configuration.Page == 4;
    btnNextToFifthPageClick();
    if (!reached(5))
        return false;

    // Page 5: the beam tilt as the dialog sets it, then the result compared
    // with the one saved.
    if (c.BeamTilt != AntennaDefinition.DefaultBeamTilt) {
        if (AntennaDefinition.DefaultBeamTilt == 0)
            return stop(QStringLiteral("the beam tilt %1 cannot be kept: %2")
                            .arg(BeamTiltFieldText(c.BeamTilt), BeamTiltFixedText()));
        if (c.BeamTilt < 0 || c.BeamTilt > 3 || BeamTiltCode(c.BeamTilt) == u"ERROR")
            return stop(QStringLiteral("the beam tilt %1 is not one the beam tilt dialog offers.")
                            .arg(BeamTiltFieldText(c.BeamTilt)));
        ApplyBeamTilt(c.BeamTilt);
    }
    const TSavedResult& was = configuration.Result;
    if (was.PartNumber.isEmpty() && was.Description.isEmpty() && was.PriceAmount.isEmpty())
        return true;
    QStringList differences;
    if (was.PartNumber != txtPartNumber->text())
        differences << QStringLiteral("Part number: saved %1, now %2").arg(was.PartNumber, txtPartNumber->text());
    // The description writes the tilt the host's way: compared as it would
    // read where it was saved.
    QString description = memDescription->toPlainText();
    if (!was.Locale.isEmpty() && was.Locale != QLocale().name()) {
        const QLocale host;
        QLocale::setDefault(QLocale(was.Locale));
        description = BuildDescription(AntennaDefinition, Market);
        QLocale::setDefault(host);
    }
    if (was.Description != description)
        differences << QStringLiteral("Description: saved \"%1\", now \"%2\"")
                           .arg(was.Description, memDescription->toPlainText());
    if (was.PriceAmount != StripMoney(txtPrice->text())) {
        double amount = 0;
        const QString savedPrice = TryDataStrToFloat(was.PriceAmount, amount) ? CurrencyText(amount) : was.PriceAmount;
        differences << QStringLiteral("%1: saved %2, now %3")
                           .arg(lblPrice->text().trimmed(), savedPrice, txtPrice->text());
    }
    if (!differences.isEmpty())
        TMessageBox::Information(QStringLiteral("The data tables have changed since %1 was saved:\n\n%2")
                                     .arg(name, differences.join(u'\n')));
    return true;
}
