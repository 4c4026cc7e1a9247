// The organs-energy and yin-yang pages of the full-scan window.

#include "organspage.h"

#include "datafile.h"
#include "directionisolates.h"
#include "doubleclickfilter.h"
#include "drawingutils.h"
#include "energywindow.h"
#include "fingerpanel.h"
#include "fingerparam.h"
#include "fingerparams.h"
#include "fingersectorpair.h"
#include "fingersgridwidget.h"
#include "multiimagepanel.h"
#include "organ.h"
#include "organsparams.h"
#include "system.h"
#include "ui_energywindow.h"
#include "utils.h"
#include "utilsgui.h"

#include <QFontMetrics>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

// "Head (5.12/96%)": right to left the value run stays one left-to-right run, or its percentage
// and numbers are reordered ("(%5.12/96)").
QString organRowText(const QString &name, double value, bool pair, double balance)
{
    QString values = QStringLiteral("(") + QString::number(value, 'f', 2);
    if (pair)
        values += QStringLiteral("/%1%").arg(std::lround(balance));
    values += QLatin1Char(')');
    return name + QLatin1Char(' ') + DirectionIsolates::ltr(values);
}

QIcon organRowIcon(double value, bool pair, double balance)
{
    QPixmap energy(16, 16);
    energy.fill(getEnergyColor(value));
    QPixmap second(16, 16);
    second.fill(pair ? getBalanceColor(balance) : QColor(Qt::transparent));
    return QIcon(
        joinPixmaps({ energy, second }, false, 4, Qt::transparent, Qt::AlignLeft | Qt::AlignVCenter));
}

// A tree asks its rows' heights without a width, so a row never takes the lines its words wrap
// to: the row's height here is measured at the width its column gives it.
class OrganTreeRowDelegate : public QStyledItemDelegate
{
public:
    explicit OrganTreeRowDelegate(QTreeView *tree)
        : QStyledItemDelegate(tree)
        , m_tree(tree)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (option.rect.width() >= 0 || !m_tree->wordWrap())
            return QStyledItemDelegate::sizeHint(option, index);
        int depth = m_tree->rootIsDecorated() ? 1 : 0;
        for (QModelIndex up = index.parent(); up.isValid(); up = up.parent())
            ++depth;
        QStyleOptionViewItem measured(option);
        // The style wraps only within a valid rectangle, one with a height too.
        measured.rect.setSize(QSize(qMax(1, m_tree->columnWidth(index.column()) - depth * m_tree->indentation()),
                                    qMax(1, option.rect.height())));
        return QStyledItemDelegate::sizeHint(measured, index);
    }

private:
    QTreeView *m_tree;
};

void clearOrganPanelColumn(QLayout *layout)
{
    clearLayout(layout, true);
}

} // namespace

// A tree asks a fixed width whatever its rows; in the layout it asks its rows' width instead, so
// it has that width wherever the window has the room.
class OrgansPage::TreeWidthItem : public QWidgetItem
{
public:
    using QWidgetItem::QWidgetItem;

    QSize sizeHint() const override
    {
        QSize size = QWidgetItem::sizeHint();
        if (!isEmpty())
            size.setWidth(qBound(minimumSize().width(), wish, maximumSize().width()));
        return size;
    }

    int wish = 0;
};

OrgansPage::OrgansPage(EnergyWindow *host, Ui_EnergyWindow *form, PanelSlot systemPanelClicked,
                       PanelSlot meridianPanelClicked)
    : QObject(host)
    , m_host(host)
    , m_ui(form)
    , m_systemPanelClicked(systemPanelClicked)
    , m_meridianPanelClicked(meridianPanelClicked)
{
    m_meridianPictures = new MultiImagePanel(host);
    m_meridianPictures->setBgColor(Qt::transparent);
    m_meridianPictures->setCanZoom(true);
    m_meridianPictures->setTransformMode(Qt::SmoothTransformation);
    m_meridianPictures->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    for (const char *name :
         { "lungs", "intestine", "stomach", "spleen", "heart", "small-intestine", "urinary-bladder", "kidney",
           "pericardium", "triple-burner", "gallblader", "liver" })
        m_meridianPictures->addPicture(loadPixmapFromResource(
            QStringLiteral(":/images/meridians/%1-meridian.png").arg(QLatin1String(name))));
    m_ui->YinYangLayout->insertWidget(0, m_meridianPictures);
    m_ui->YinYangLayout->setStretch(0, 30);
    m_ui->YinYangLayout->setStretch(1, 40);
    m_ui->YinYangLayout->setStretch(2, 30);
    // Rows wrap to the column's width, and take their heights again when it changes.
    QTreeWidget *tree = m_ui->ScreenTreeWidget;
    const int at = m_ui->verticalLayout_4->indexOf(tree);
    delete m_ui->verticalLayout_4->takeAt(at);
    m_treeWish = new TreeWidthItem(tree);
    m_ui->verticalLayout_4->insertItem(at, m_treeWish);
    // A share of the page would hold the tree below its rows' width however wide the window: the
    // tree has its width first, the fingers the rest.
    m_ui->ScreenLayout->setStretch(m_ui->ScreenLayout->indexOf(m_ui->TreeContainerWidget), 0);
    tree->setItemDelegate(new OrganTreeRowDelegate(tree));
    connect(tree->header(), &QHeaderView::sectionResized, tree, &QTreeView::doItemsLayout);

    const QString captions = QStringLiteral(" (%1/%2)")
                                 .arg(QCoreApplication::translate("common", "Energy"),
                                      QCoreApplication::translate("common", "Balance"));
    m_ui->ScreenTreeLabel->setText(m_ui->ScreenTreeLabel->text() + captions);
    m_ui->YinYangTreeLabel->setText(m_ui->YinYangTreeLabel->text() + captions);
}

QTreeWidgetItem *OrgansPage::addTreeItem(const QString &name, double value, int index, bool pair,
                                         double balance, QTreeWidgetItem *parent)
{
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_ui->ScreenTreeWidget);
    item->setText(0, organRowText(name, value, pair, balance));
    item->setIcon(0, organRowIcon(value, pair, balance));
    item->setData(0, Qt::UserRole, index);
    return item;
}

void OrgansPage::fillTree()
{
    QTreeWidget *tree = m_ui->ScreenTreeWidget;
    m_numberList.clear();
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->isExpanded())
            m_numberList.append(i);
    {
        const QSignalBlocker blocker(tree);
        tree->clear();
    }
    clearOrganPanelColumn(m_ui->LeftScreenLayout);
    clearOrganPanelColumn(m_ui->RightScreenLayout);
    m_ui->LeftScreenValueLabel->hide();
    m_ui->RightScreenValueLabel->hide();
    m_ui->ScreenOrgNameLabel->clear();

    // Widths in pixels: a row of fewer letters can be the wider one, and an organ's row stands one
    // indentation further in than its system's.
    const QFontMetrics metrics(tree->font());
    int longest = 0;
    int longestWord = 0;
    const auto measure = [&metrics, &longest, &longestWord, tree](const QTreeWidgetItem *item) {
        const int indent = item->parent() ? tree->indentation() : 0;
        longest = qMax(longest, indent + metrics.horizontalAdvance(item->text(0)));
        for (const QString &word : item->text(0).split(QLatin1Char(' ')))
            longestWord = qMax(longestWord, indent + metrics.horizontalAdvance(word));
    };
    const OrgansParams *organs = m_host->document()->organsParams();
    if (organs->loaded()) {
        const QVector<System *> &systems = organs->systems();
        for (int i = 0; i < systems.size(); ++i) {
            const System *system = systems.at(i);
            QTreeWidgetItem *top = addTreeItem(system->name(), system->value(), i, system->isPair(),
                                               system->balance(), nullptr);
            measure(top);
            const QVector<const Organ *> list = organs->organsForSystem(i);
            for (int j = 0; j < list.size(); ++j) {
                const Organ *organ = list.at(j);
                QTreeWidgetItem *child
                    = addTreeItem(organ->name(), organ->value(), j, organ->isPair(), organ->balance(), top);
                measure(child);
            }
        }
    }
    if (tree->selectedItems().isEmpty() && tree->topLevelItemCount() > 0)
        tree->topLevelItem(0)->setSelected(true);
    for (int index : qAsConst(m_numberList))
        if (index < tree->topLevelItemCount())
            tree->topLevelItem(index)->setExpanded(true);
    // The tree asks room for its longest row on one line; where the window has less (a small
    // screen, the card list beside the viewer), it gives way down to its longest word and its rows
    // wrap between words, rather than the window pushing whatever stands beside it aside.
    const int legend = m_ui->ScreenLegendLabel->sizeHint().width();
    const int wish = qMax(legend, longest + 100);
    tree->setMinimumWidth(qMax(legend, longestWord + 100));
    tree->setMaximumWidth(wish);
    m_treeWish->wish = wish;
    m_ui->verticalLayout_4->invalidate();
}

void OrgansPage::fillMeridians()
{
    QListWidget *list = m_ui->YinYangListWidget;
    m_ui->YinYangOrgNameLabel->clear();
    {
        const QSignalBlocker blocker(list);
        list->clear();
    }
    clearOrganPanelColumn(m_ui->LeftYinYangLayout);
    clearOrganPanelColumn(m_ui->RightYinYangLayout);
    m_ui->YinYangLeftValueLabel->hide();
    m_ui->YinYangRightValueLabel->hide();
    const OrgansParams *organs = m_host->document()->organsParams();
    if (organs->loaded()) {
        for (const System *meridian : organs->meridians()) {
            auto *item = new QListWidgetItem(
                organRowIcon(meridian->value(), meridian->isPair(), meridian->balance()),
                organRowText(meridian->name(), meridian->value(), meridian->isPair(), meridian->balance()),
                list);
            item->setData(Qt::UserRole, meridian->value());
        }
    }
    fitMeridianList();
    if (list->count() > 0) {
        list->setCurrentRow(0);
        // The row may have been current before the reload: fill the panels anyway.
        showSelectedMeridian();
    }
}

void OrgansPage::fitMeridianList()
{
    // The page's share for the list can be narrower than its longest row (German names run
    // long): the list keeps that row's width, with its icons, frame and room for the vertical
    // scroll bar a short window needs. Measured with the style sheet applied, which sets the
    // frame and the scroll bar.
    QListWidget *list = m_ui->YinYangListWidget;
    if (list->count() == 0) {
        list->setMinimumWidth(0);
        return;
    }
    list->ensurePolished();
    list->setMinimumWidth(list->sizeHintForColumn(0) + 2 * list->spacing() + 2 * list->frameWidth()
                          + list->verticalScrollBar()->sizeHint().width());
}

void OrgansPage::fillPanels(const QVector<const Organ *> &organs, QLayout *right, QLayout *left,
                            const QString &namePattern, PanelSlot slot)
{
    QHash<int, FingerPanel *> made;
    for (const Organ *organ : organs) {
        for (const FingerSectorPair *pair : organ->fingersSectors()) {
            const int finger = pair->finger();
            FingerPanel *panel = made.value(finger);
            if (!panel) {
                panel = FingerPanel::create(m_host, pair->finger());
                // The copy shows the finger as the grid does: its picture, palette, overlays
                // and whatever the user chose there.
                panel->copyFrom(m_host->fingersGrid()->panelForFinger(pair->finger()));
                connect(panel, &FingerPanel::clicked, m_host, slot);
                DoubleClickFilter::install(panel, &FingerPanel::clicked);
                panel->setObjectName(namePattern.arg(finger));
                (finger <= 4 ? right : left)->addWidget(panel);
                made.insert(finger, panel);
            }
            if (!panel->getSelectedSectors().contains(pair->sector()))
                panel->setSelectedSector(pair->sector());
        }
    }
}

void OrgansPage::showSelectedTreeItem()
{
    const QList<QTreeWidgetItem *> selected = m_ui->ScreenTreeWidget->selectedItems();
    if (selected.isEmpty() || !m_host->document())
        return;
    clearOrganPanelColumn(m_ui->LeftScreenLayout);
    clearOrganPanelColumn(m_ui->RightScreenLayout);
    m_ui->LeftScreenValueLabel->hide();
    m_ui->RightScreenValueLabel->hide();
    QTreeWidgetItem *item = selected.first();
    // The title is rich text (the unit's scale is a superscript): the organ's name is shown as written.
    m_ui->ScreenOrgNameLabel->setText(item->text(0).toHtmlEscaped() + createEnergySuffix(true));
    const OrgansParams *organs = m_host->document()->organsParams();
    const int index = item->data(0, Qt::UserRole).toInt();
    QVector<const Organ *> list;
    if (!item->parent()) {
        list = organs->organsForSystem(index);
        if (index >= 0 && index < organs->systems().size()) {
            const System *system = organs->systems().at(index);
            m_ui->LeftScreenValueLabel->setText(createEnergyText(system->leftValue(), false, false));
            m_ui->RightScreenValueLabel->setText(createEnergyText(system->rightValue(), false, false));
        }
    } else {
        const QVector<const Organ *> all
            = organs->organsForSystem(item->parent()->data(0, Qt::UserRole).toInt());
        if (index >= 0 && index < all.size()) {
            list.append(all.at(index));
            m_ui->LeftScreenValueLabel->setText(createEnergyText(all.at(index)->leftValue(), false, false));
            m_ui->RightScreenValueLabel->setText(createEnergyText(all.at(index)->rightValue(), false, false));
        }
    }
    fillPanels(list, m_ui->RightScreenLayout, m_ui->LeftScreenLayout, QStringLiteral("OSFingerPanel%1"),
               m_systemPanelClicked);
    const bool left = m_ui->LeftScreenLayout->count() > 0;
    const bool right = m_ui->RightScreenLayout->count() > 0;
    m_ui->LeftScreenValueLabel->setVisible(left);
    m_ui->ScreenLeftNameLabel->setVisible(left);
    m_ui->RightScreenValueLabel->setVisible(right);
    m_ui->ScreenRightNameLabel->setVisible(right);
}

void OrgansPage::showSelectedMeridian()
{
    const QList<QListWidgetItem *> selected = m_ui->YinYangListWidget->selectedItems();
    if (selected.isEmpty() || !m_host->document())
        return;
    const int row = m_ui->YinYangListWidget->row(selected.first());
    clearOrganPanelColumn(m_ui->LeftYinYangLayout);
    clearOrganPanelColumn(m_ui->RightYinYangLayout);
    m_ui->YinYangLeftValueLabel->hide();
    m_ui->YinYangRightValueLabel->hide();
    m_meridianPictures->changeImage(row);
    m_ui->YinYangOrgNameLabel->setText(selected.first()->text().toHtmlEscaped() + createEnergySuffix(true));
    const OrgansParams *organs = m_host->document()->organsParams();
    const bool valid = row >= 0 && row < organs->meridians().size();
    if (valid) {
        const System *meridian = organs->meridians().at(row);
        m_ui->YinYangLeftValueLabel->setText(createEnergyText(meridian->leftValue(), false, false));
        m_ui->YinYangRightValueLabel->setText(createEnergyText(meridian->rightValue(), false, false));
    }
    fillPanels(organs->organsForMeridian(row), m_ui->RightYinYangLayout, m_ui->LeftYinYangLayout,
               QStringLiteral("YinYangFingerPanel%1"), m_meridianPanelClicked);
    const bool left = m_ui->LeftYinYangLayout->count() > 0;
    const bool right = m_ui->RightYinYangLayout->count() > 0;
    m_ui->YinYangLeftValueLabel->setVisible(left);
    m_ui->YinYangLeftNameLabel->setVisible(left);
    m_ui->YinYangRightNameLabel->setVisible(right);
    m_ui->YinYangRightValueLabel->setVisible(right);
    m_ui->YinYangFingersWidget->setVisible(true);

    QString text;
    if (valid) {
        const QString description = organs->meridians().at(row)->description();
        const QStringList parts = description.split(QStringLiteral("<!-- sep -->"), Qt::SkipEmptyParts);
        if (parts.size() >= 2)
            text = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"5\" border=\"0\"><tr>"
                                  "<td width=\"30%\">%1</td><td width=\"70%\">%2</td></tr></table>")
                       .arg(parts.at(0), parts.at(1));
        else
            text = description;
    }
    m_ui->YinYangDescriptionText->setHtml(text);
}
