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
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

// Text colour of the pattern count and the heading, set through the palette by NavyLabel.
const QColor Navy(0, 0, 128);
// Edge of the list's icons and of the selected pattern's picture; the panel around that picture is
// 10 pixels larger, for a 5 pixel border on each side.
constexpr int PictureSize = 125;
// Below the list: the gap above the separator line of the navigation row.
constexpr int BottomMargin = 11;

// Creates a label whose WindowText palette role is navy, bold only when asked; the parent owns it.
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
    // Only the non-empty parts are joined with ", ": a description "Omni" and directivity "1.2"
    // give "Omni, directivity 1.2", and two empty fields give an empty string.
    QStringList parts;
    if (!info.Description.isEmpty())
        parts << info.Description;
    if (!info.Directivity.isEmpty())
        parts << QCoreApplication::translate("TPatternPage", "directivity %1").arg(info.Directivity);
    return parts.join(QStringLiteral(", "));
}

} // namespace

// FPictures is kept as a reference, so the pictures object must live as long as the page; the
// widgets are built once, here.
TPatternPage::TPatternPage(TWizardSession& session, const TPatternPictures& pictures, QWidget* parent)
    : TWizardPage(session, parent), FPictures(pictures)
{
    Build(this);
}


void TPatternPage::Build(QWidget* page)
{
    // Laid out for the English texts as in the 625 x 448 window; a longer
    // caption widens its column and the page asks for the room.
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 8, 13, BottomMargin);
    Body()->addLayout(row, 1);
    row->setSpacing(12);

    // Icons are laid out in wrapping rows that reflow as the list is resized (Static movement,
    // Adjust resize mode), and no item can be renamed or dragged.
    lvPatterns = new QListWidget(page);
    lvPatterns->setObjectName(QStringLiteral("lvPatterns"));
    lvPatterns->setMinimumSize(330, 330);
    lvPatterns->setViewMode(QListView::IconMode);
    lvPatterns->setIconSize(QSize(PictureSize, PictureSize));
    lvPatterns->setMovement(QListView::Static);
    lvPatterns->setResizeMode(QListView::Adjust);
    lvPatterns->setWrapping(true);
    lvPatterns->setSpacing(6);
    lvPatterns->setSelectionMode(QAbstractItemView::SingleSelection);
    lvPatterns->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lvPatterns->setAccessibleName(tr("Azimuth Patterns"));
    lvPatterns->setItemDelegate(new TFocusFrameDelegate(lvPatterns));
    // The signal fires on every selection change, clear() included, which is why ShowSession
    // blocks it while it refills the list.
    connect(lvPatterns, &QListWidget::itemSelectionChanged, this, &TPatternPage::lvPatternsSelectItem);
    row->addWidget(lvPatterns, 1);

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    row->addLayout(column);

    lblAvailablePatterns = NavyLabel(QString(), page, true);
    lblAvailablePatterns->setObjectName(QStringLiteral("lblAvailablePatterns"));
    lblAvailablePatterns->setMinimumHeight(18);
    lblAvailablePatterns->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The count changes with the antenna: it wraps within the column rather
    // than widening the page.
    lblAvailablePatterns->setWordWrap(true);
    // The Ignored horizontal policy keeps the label's own width hint from setting the column's
    // width.
    lblAvailablePatterns->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    MarkAsStatus(lblAvailablePatterns); // the count, announced as it changes
    column->addWidget(lblAvailablePatterns);
    column->addSpacing(8);

    auto* fields = new QGridLayout;
    fields->setHorizontalSpacing(0);
    fields->setVerticalSpacing(5);
    fields->setColumnMinimumWidth(0, 90);
    fields->setColumnMinimumWidth(1, 172);
    fields->setColumnStretch(1, 1);
    column->addLayout(fields);
    int fieldRow = 0;
    // fieldRow is captured by reference, so each call fills the next grid row: the name in row 0,
    // the directivity in row 1, the description in row 2; the caption is the edit's buddy.
    const auto field = [&](const QString& caption, const QString& name) {
        auto* label = new QLabel(caption, page);
        label->setContentsMargins(0, 0, 4, 0); // the least room before the field
        auto* edit = new QLineEdit(page);
        edit->setObjectName(name);
        edit->setReadOnly(true);
        edit->setFixedHeight(21);
        label->setBuddy(edit);
        fields->addWidget(label, fieldRow, 0);
        fields->addWidget(edit, fieldRow, 1);
        ++fieldRow;
        return edit;
    };
    txtPatternName = field(tr("Pattern Name"), QStringLiteral("txtPatternName"));
    txtDirectivity = field(tr("Directivity"), QStringLiteral("txtDirectivity"));
    txtDescription = field(tr("Description"), QStringLiteral("txtDescription"));
    column->addSpacing(9);

    auto* line = new QFrame(page);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    line->setFixedHeight(4);
    column->addWidget(line);
    column->addSpacing(6);

    auto* heading = NavyLabel(tr("Azimuth Pattern"), page, true);
    heading->setMinimumHeight(18);
    column->addWidget(heading);
    column->addSpacing(4);
    auto* panel = new QFrame(page);
    panel->setObjectName(QStringLiteral("pnlSelected"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setAutoFillBackground(true);
    QPalette white = panel->palette();
    white.setColor(QPalette::Window, Qt::white);
    panel->setPalette(white);
    panel->setFixedSize(PictureSize + 10, PictureSize + 10); // the picture and a 5 pixel border
    column->addWidget(panel, 0, Qt::AlignHCenter);
    column->addStretch(1);
    imgSelected = new QLabel(panel);
    imgSelected->setObjectName(QStringLiteral("imgSelected"));
    // Sits inside the 5 pixel border of the panel.
    imgSelected->setGeometry(5, 5, PictureSize, PictureSize);
    imgSelected->setAlignment(Qt::AlignCenter);
    imgSelected->setAccessibleName(tr("Azimuth Pattern"));
}

// Page 4 as the session has it: the patterns allowed for the antenna, the
// highlighted one and the details of the last one looked up.
void TPatternPage::ShowSession()
{
    const QStringList& names = FSession.PatternNames();
    {
        // Blocked until the end of this block, so rebuilding the list and restoring the highlight
        // never reach lvPatternsSelectItem or the session.
        const QSignalBlocker quiet(lvPatterns);
        lvPatterns->clear();
        const QList<TPatternInfo>& infos = FSession.PatternInfos();
        // infos is read in step with names by index; a name with no matching info gets an empty
        // spoken description.
        for (qsizetype i = 0; i < names.size(); ++i) {
            auto* item = new QListWidgetItem(names[i], lvPatterns);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            // A pattern whose picture was never checked gets a null pixmap and so shows no icon.
            item->setIcon(QIcon(FPictures.Picture(names[i])));
            item->setData(Qt::AccessibleTextRole, names[i]);
            item->setData(Qt::AccessibleDescriptionRole,
                          i < infos.size() ? PatternSpokenDescription(infos[i]) : QString());
        }
        // An empty highlight skips the search; an exact, case-sensitive match is needed, and with
        // no match nothing is selected.
        const QString& chosen = FSession.HighlightedPattern();
        const QList<QListWidgetItem*> items =
            chosen.isEmpty() ? QList<QListWidgetItem*>()
                             : lvPatterns->findItems(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (!items.isEmpty()) {
            lvPatterns->setCurrentItem(items.first());
            items.first()->setSelected(true);
        }
    }
    // The count is shown once the session is on page 4 or beyond, or when there are names: page 3
    // with no names gives an empty text, page 4 with none gives PatternCountText(0).
    const QString count = FSession.Page() >= 4 || !names.isEmpty() ? PatternCountText(names.size()) : QString();
    lblAvailablePatterns->setText(count);
    AnnounceStatus(lblAvailablePatterns, count);
    // The details come from the session rather than from the list, so they are shown after the
    // blocker is released.
    ShowPatternDetails();
}

void TPatternPage::ShowPatternDetails()
{
    const TPatternInfo& info = FSession.PatternDetails();
    txtPatternName->setText(info.Name);
    txtDirectivity->setText(info.Directivity);
    txtDescription->setText(info.Description);
    // With no pattern name the fields are emptied and the picture is cleared.
    if (info.Name.isEmpty()) {
        imgSelected->clear();
        return;
    }
    imgSelected->setPixmap(FPictures.Picture(info.Name));
    imgSelected->setAccessibleDescription(tr("Picture of the pattern %1").arg(info.Name));
}

void TPatternPage::lvPatternsSelectItem()
{
    // The selection is read before the handler runs; the lambda uses it by reference, so it must
    // not outlive this call.
    const QList<QListWidgetItem*> selected = lvPatterns->selectedItems();
    RunHandler([this, &selected] {
        // An empty name is passed to the session when nothing is selected.
        FSession.lvPatternsSelectItem(selected.isEmpty() ? QString() : selected.first()->text());
    });
    // The details and the Changed signal follow whatever the handler did to the session.
    ShowPatternDetails();
    emit Changed();
}
