// Page 4: the azimuth patterns allowed for the chosen antenna.

#include "session/PatternLogic.h"
#include "pages/PatternPage.h"
#include "pages/PatternPictures.h"

#include "core/Errors.h"
#include "core/KestroLib.h"
#include "ui/EditGrid.h"
#include "ui/ImpGrid.h"
#include "ui/MessageBox.h"
#include "ui/ProgramAccessibility.h"

#include <QBuffer>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

const QColor Navy(0, 0, 128);
constexpr int PictureSize = 125;

QLabel* NavyLabel(const QString& text, QWidget* parent, bool bold)
{
    auto* label = new QLabel(text, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Navy);
    label->setPalette(palette);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

// What a screen reader says of a pattern's picture besides its name: its
// description and directivity from the pattern table.
QString PatternSpokenDescription(const TPatternInfo& info)
{
    QStringList parts;
    if (!info.Description.isEmpty())
        parts << info.Description;
    if (!info.Directivity.isEmpty())
        parts << QStringLiteral("directivity %1").arg(info.Directivity);
    return parts.join(QStringLiteral(", "));
}

} // namespace

TPatternPage::TPatternPage(TWizardSession& session, const TPatternPictures& pictures, QWidget* parent)
    : TWizardPage(session, parent), FPictures(pictures)
{
    Build(this);
}


void TPatternPage::Build(QWidget* page)
{
    lvPatterns = new QListWidget(page);
    lvPatterns->setObjectName(QStringLiteral("lvPatterns"));
    lvPatterns->setGeometry(8, 8, 330, 330);
    lvPatterns->setViewMode(QListView::IconMode);
    lvPatterns->setIconSize(QSize(PictureSize, PictureSize));
    lvPatterns->setMovement(QListView::Static);
    lvPatterns->setResizeMode(QListView::Adjust);
    lvPatterns->setWrapping(true);
    lvPatterns->setSpacing(6);
    lvPatterns->setSelectionMode(QAbstractItemView::SingleSelection);
    lvPatterns->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvPatterns->setAccessibleName(QStringLiteral("Azimuth Patterns"));
    lvPatterns->setItemDelegate(new TFocusFrameDelegate(lvPatterns));
    connect(lvPatterns, &QListWidget::itemSelectionChanged, this, &TPatternPage::lvPatternsSelectItem);

    const int left = 350;
    const int width = 262;
    lblAvailablePatterns = NavyLabel(QString(), page, true);
    lblAvailablePatterns->setObjectName(QStringLiteral("lblAvailablePatterns"));
    lblAvailablePatterns->setGeometry(left, 8, width, 18);
    MarkAsStatus(lblAvailablePatterns); // the count, announced as it changes

    const auto field = [&](const QString& caption, const QString& name, int top) {
        auto* label = new QLabel(caption, page);
        label->setGeometry(left, top, 90, 21);
        auto* edit = new QLineEdit(page);
        edit->setObjectName(name);
        edit->setReadOnly(true);
        edit->setGeometry(left + 90, top, width - 90, 21);
        label->setBuddy(edit);
        return edit;
    };
    txtPatternName = field(QStringLiteral("Pattern Name"), QStringLiteral("txtPatternName"), 34);
    txtDirectivity = field(QStringLiteral("Directivity"), QStringLiteral("txtDirectivity"), 60);
    txtDescription = field(QStringLiteral("Description"), QStringLiteral("txtDescription"), 86);

    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setGeometry(left, 116, width, 4);

    auto* heading = NavyLabel(QStringLiteral("Azimuth Pattern"), page, true);
    heading->setGeometry(left, 126, width, 18);
    auto* panel = new QFrame(page);
    panel->setObjectName(QStringLiteral("pnlSelected"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setGeometry(left + (width - 135) / 2, 148, 135, 135);
    imgSelected = new QLabel(panel);
    imgSelected->setObjectName(QStringLiteral("imgSelected"));
    imgSelected->setGeometry(5, 5, PictureSize, PictureSize);
    imgSelected->setAlignment(Qt::AlignCenter);
    imgSelected->setAccessibleName(QStringLiteral("Azimuth Pattern"));
}

// Page 4 as the session has it: the patterns allowed for the antenna, the
// highlighted one and the details of the last one looked up.
void TPatternPage::ShowSession()
{
    const QStringList& names = FSession.PatternNames();
    {
        const QSignalBlocker quiet(lvPatterns);
        lvPatterns->clear();
        const QList<TPatternInfo>& infos = FSession.PatternInfos();
        for (qsizetype i = 0; i < names.size(); ++i) {
            auto* item = new QListWidgetItem(names[i], lvPatterns);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setIcon(QIcon(FPictures.Picture(names[i])));
            item->setData(Qt::AccessibleTextRole, names[i]);
            item->setData(Qt::AccessibleDescriptionRole,
                          i < infos.size() ? PatternSpokenDescription(infos[i]) : QString());
        }
        const QString& chosen = FSession.HighlightedPattern();
        const QList<QListWidgetItem*> items =
            chosen.isEmpty() ? QList<QListWidgetItem*>()
                             : lvPatterns->findItems(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!items.isEmpty()) {
            lvPatterns->setCurrentItem(items.first());
            items.first()->setSelected(true);
        }
    }
    const QString count = FSession.Page() >= 4 || !names.isEmpty() ? PatternCountText(names.size()) : QString();
    lblAvailablePatterns->setText(count);
    AnnounceStatus(lblAvailablePatterns, count);
    ShowPatternDetails();
}

void TPatternPage::ShowPatternDetails()
{
    const TPatternInfo& info = FSession.PatternDetails();
    txtPatternName->setText(info.Name);
    txtDirectivity->setText(info.Directivity);
    txtDescription->setText(info.Description);
    if (info.Name.isEmpty()) {
        imgSelected->clear();
        return;
    }
    imgSelected->setPixmap(FPictures.Picture(info.Name));
    imgSelected->setAccessibleDescription(QStringLiteral("Picture of the pattern %1").arg(info.Name));
}

void TPatternPage::lvPatternsSelectItem()
{
    const QList<QListWidgetItem*> selected = lvPatterns->selectedItems();
    RunHandler([this, &selected] {
        FSession.lvPatternsSelectItem(selected.isEmpty() ? QString() : selected.first()->text());
    });
    ShowPatternDetails();
    emit Changed();
}
