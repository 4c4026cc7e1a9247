#include "bawindow.h"

#include "analysisparams.h"
#include "auradetailswidget.h"
#include "aurawidget.h"
#include "chakraparams.h"
#include "chakrawidget.h"
#include "comparefieldswidget.h"
#include "compareresources.h"
#include "datafile.h"
#include "fingerparams.h"
#include "legendwidget.h"
#include "utils.h"
#include "utilsgui.h"

#include <QAction>
#include <QActionGroup>
#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

BAWindow::BAWindow(QWidget *parent, QWidget *viewer)
    : ExpWindow(parent)
{
    Q_UNUSED(viewer);
    ensureCompareResources();
    setObjectName(QStringLiteral("BAWindow"));
    resize(851, 432);
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    mainToolBar = new QToolBar(this);
    mainToolBar->setObjectName(QStringLiteral("mainToolBar"));
    mainToolBar->setIconSize(QSize(16, 16));
    mainToolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    mainToolBar->setFloatable(false);
    mainToolBar->setProperty("class", QStringLiteral("tabtoolbar"));
    layout->addWidget(mainToolBar);
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setProperty("class", QStringLiteral("tabarea"));
    layout->addWidget(stackedWidget);

    QWidget *energyPage = addPage("EnergyFieldTab", "Energy", tr("Energy"), "EnergyHeaderLabel",
                                  &energySaveButton, "EnergyFieldSaveAsPictureButton");
    QWidget *comparePage = addPage("CompareTab", "Compare", tr("Compare"), "label_5", &compareSaveButton,
                                   "CompareSaveAsPictureButton");
    QWidget *chakraPage = addPage("ChakrasFieldTab", "Chakras", tr("Chakras"), "ChakrasHeaderLabel",
                                  &chakraSaveButton, "ChakraSaveAsPictureButton");
    energyHeader = energyPage->findChild<QLabel *>(QStringLiteral("EnergyHeaderLabel"));

    struct PageAction
    {
        QAction **action;
        const char *name;
        const char *text;
        const char *icon;
    };
    const PageAction actions[] = {
        { &actionCompare, "actionCompare", QT_TR_NOOP("Compare"), "aura_double.svg" },
        { &actionEnergy_field, "actionEnergy_field", QT_TR_NOOP("Energy field"), "aura.svg" },
        { &actionChakras, "actionChakras", QT_TR_NOOP("Chakras"), "chakras.svg" },
    };
    pageActions = new QActionGroup(this);
    pageActions->setExclusive(true);
    for (const PageAction &entry : actions) {
        auto *action = new QAction(QIcon(QStringLiteral(":/images/icons/") + QString::fromLatin1(entry.icon)),
                                   tr(entry.text), this);
        action->setObjectName(QString::fromLatin1(entry.name));
        action->setToolTip(action->text());
        action->setCheckable(true);
        mainToolBar->addAction(action);
        pageActions->addAction(action);
        *entry.action = action;
    }
    correctToolBar(mainToolBar, true);

    // Chakras page: balanced view switch, the view with its legend, the hover description.
    auto *switchRow = new QHBoxLayout;
    switchRow->setObjectName(QStringLiteral("horizontalLayout_11"));
    switchRow->addStretch(1);
    balancedButton = new QToolButton(chakraPage);
    balancedButton->setObjectName(QStringLiteral("BalancedChakrasButton"));
    balancedButton->setText(tr("See balanced view"));
    balancedButton->setCheckable(true);
    switchRow->addWidget(balancedButton);
    static_cast<QVBoxLayout *>(chakraPage->layout())->addLayout(switchRow);
    auto *chakraContainer = new QWidget(chakraPage);
    chakraContainer->setObjectName(QStringLiteral("ChakraContainerWidget"));
    auto *chakraLayout = new QVBoxLayout(chakraContainer);
    chakraLayout->setObjectName(QStringLiteral("ChakraContainerLayout"));
    chakraLayout->setContentsMargins(0, 0, 0, 0);
    chakraLayout->setSpacing(0);
    chakraContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    static_cast<QVBoxLayout *>(chakraPage->layout())->addWidget(chakraContainer, 1);
    auto *description = new QWidget(chakraPage);
    description->setObjectName(QStringLiteral("ChakraDescriptionWidget"));
    description->setMaximumHeight(110);
    auto *descriptionLayout = new QVBoxLayout(description);
    descriptionLayout->setContentsMargins(0, 0, 0, 0);
    auto *descriptionTitle = new QLabel(tr("Description"), description);
    descriptionTitle->setObjectName(QStringLiteral("ChakraDetailsLabel"));
    descriptionTitle->setProperty("class", QStringLiteral("panellabel"));
    chakraDescription = new QTextEdit(description);
    chakraDescription->setObjectName(QStringLiteral("ChakraDescriptionLabel"));
    chakraDescription->setProperty("class", QStringLiteral("panelwidget"));
    chakraDescription->setReadOnly(true);
    descriptionLayout->addWidget(descriptionTitle);
    descriptionLayout->addWidget(chakraDescription);
    chakraPage->layout()->addWidget(description);
    chakraView = ChakraWidget::createChakraWidget(chakraContainer, true, true);
    connect(chakraView, &ChakraWidget::mouseOverChakra, this, &BAWindow::showChakraDescription);
    connect(balancedButton, &QToolButton::clicked, this,
            [this](bool checked) { chakraView->setShowBalance(checked); });

    auraView = AuraWidget::createAuraWidget(energyPage, true, true, &auraDetails);
    auraView->setShowTitle(false);
    auraView->setCanZoom(true);
    auraView->setCanSelect(false);
    connect(auraView, &AuraWidget::currentSelectionChanged, this, &BAWindow::currentAuraSelectionChanged);
    if (auraDetails)
        auraDetails->clearAll();
    if (auto *legend = energyPage->findChild<LegendWidget *>())
        connect(legend, &LegendWidget::currentRowChanged, this, &BAWindow::currentAuraLegendRowChanged);

    auto *compareContainer = new QWidget(comparePage);
    compareContainer->setObjectName(QStringLiteral("CompareContainerWidget"));
    compareContainer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *compareLayout = new QVBoxLayout(compareContainer);
    compareLayout->setObjectName(QStringLiteral("CompareContainerLayout"));
    compareLayout->setContentsMargins(0, 0, 0, 0);
    comparePage->layout()->addWidget(compareContainer);
    compareFields = new CompareFieldsWidget(this);
    compareLayout->addWidget(compareFields);

    stackedWidget->setCurrentWidget(chakraPage);
    chakraDescription->setHtml(hoverHint());
    // The page actions and the save buttons reach their handlers by their object names.
    QMetaObject::connectSlotsByName(this);
}

BAWindow::~BAWindow() = default;

QWidget *BAWindow::addPage(const char *name, const char *topName, const QString &title,
                           const char *headerName, QToolButton **saveButton, const char *saveName)
{
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    auto *layout = new QVBoxLayout(page);
    auto *top = new QWidget(page);
    top->setObjectName(QString::fromLatin1(topName) + QStringLiteral("TopWidget"));
    auto *grid = new QGridLayout(top);
    grid->setObjectName(QString::fromLatin1(topName) + QStringLiteral("TopLayout"));
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(0, 20);
    auto *header = new QLabel(title, top);
    header->setObjectName(QString::fromLatin1(headerName));
    header->setTextFormat(Qt::RichText);
    header->setProperty("class", QStringLiteral("largetitle"));
    grid->addWidget(header, 0, 0);
    auto *button = new QToolButton(top);
    button->setObjectName(QString::fromLatin1(saveName));
    button->setText(QStringLiteral("..."));
    button->setIcon(QIcon(QStringLiteral(":/images/icons/image-outline.svg")));
    button->setIconSize(QSize(24, 24));
    button->setToolTip(tr("Save as picture"));
    grid->addWidget(button, 0, 1);
    top->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout->addWidget(top);
    *saveButton = button;
    stackedWidget->addWidget(page);
    return page;
}

QWidget *BAWindow::getToolbarWidget() const
{
    return mainToolBar;
}

QString BAWindow::hoverHint()
{
    return QStringLiteral(
               "<p align=\"center\"><span style=\"font-size:12px; color:rgb(98,97,98);\">%1</span></p>")
        .arg(tr("Hover over each Chakra to see description"));
}

bool BAWindow::loadFile(DataFile *file)
{
    if (!ExpWindow::loadFile(file))
        return false;
    auraView->reset();
    chakraView->reset();
    compareFields->reset();
    auraHalves.clear();
    chakraHalves.clear();
    const QDateTime before = file->dateTimeData(QStringLiteral("before"), QStringLiteral("created"), true);
    loadOneSet(tr("Before - %1").arg(formatExpTimes(before.toSecsSinceEpoch(), 0)), true);
    loadOneSet(tr("After - %1").arg(formatExpTimes(file->created().toSecsSinceEpoch(), 0)), false);
    auraView->prepareAll();
    if (auraDetails)
        auraDetails->clearAll();
    chakraView->prepareAll();
    compareFields->prepareAll();
    const bool shown = activateFirstvisibleAction(pageActions->actions(), true);
    stackedWidget->setVisible(shown);
    mainToolBar->setVisible(shown);
    correctToolBar(mainToolBar, true);
    return true;
}

void BAWindow::loadOneSet(const QString &title, bool before)
{
    const bool second = !before;
    const DataFile *file = document();
    const bool chakras = chakraView->load(file, title, second, second ? 1 : 0);
    if (chakras)
        chakraHalves.added(second ? 1 : 0);
    actionChakras->setVisible(chakras);
    balancedButton->setChecked(false);
    chakraView->setShowBalance(false);
    const bool aura = auraView->load(file, title, second, second ? 1 : 0);
    if (aura)
        auraHalves.added(second ? 1 : 0);
    actionEnergy_field->setVisible(aura);
    if (aura)
        compareFields->add(file, auraView);
    actionCompare->setVisible(actionEnergy_field->isVisible());
    if (actionEnergy_field->isVisible()) {
        auraView->correctLastAuraData(file->fingerParams(second), file->analysisParams(second)->energy());
        compareFields->correctAuraData(auraView);
        currentAuraLegendRowChanged(0);
    }
}

void BAWindow::currentAuraLegendRowChanged(int row)
{
    if (row >= 0 && row < auraView->count())
        energyHeader->setText(createEnergyText(auraView->imageInfo(row, 1).energy, true, true));
    else
        energyHeader->setText(tr("Energy"));
}

void BAWindow::currentAuraSelectionChanged(FingerType::Type finger, int sector)
{
    if (!auraDetails)
        return;
    auraDetails->clearAll();
    // Without the before half's field the after half is the view's first data set.
    const int half = auraHalves.scan(auraView->getSelectedAuraData());
    if (sector == -1 || !document() || half < 0)
        return;
    auraDetails->showFingerSector(document()->fingerParams(half == 1)->get(finger), sector);
}

void BAWindow::showChakraDescription(ChakraWidget *sender, int index)
{
    QString text;
    const int half = sender ? chakraHalves.scan(sender->selectedChakraData()) : -1;
    if (document() && half >= 0)
        text = document()->chakraParams(half == 1)->smallDescription(index, chakraView->onlyCenters());
    if (text.isEmpty())
        text = hoverHint();
    chakraDescription->setHtml(text);
}

void BAWindow::on_actionCompare_triggered()
{
    showPage("CompareTab");
}

void BAWindow::on_actionEnergy_field_triggered()
{
    showPage("EnergyFieldTab");
}

void BAWindow::on_actionChakras_triggered()
{
    showPage("ChakrasFieldTab");
}

void BAWindow::showPage(const char *name)
{
    if (auto *page
        = stackedWidget->findChild<QWidget *>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
        stackedWidget->setCurrentWidget(page);
}

void BAWindow::on_EnergyFieldSaveAsPictureButton_clicked()
{
    if (!document())
        return;
    const QString name
        = getSaveFileName(window(), tr("Save energy field"),
                          document()->defaultSaveFileName(QStringLiteral("png"), tr("(energy field)")),
                          tr("PNG files (*.png)"));
    if (!name.isEmpty())
        auraView->saveAsPicture(name, QSize(-1, -1), true, false, auraView->imagePalette());
}

void BAWindow::on_ChakraSaveAsPictureButton_clicked()
{
    if (!document())
        return;
    const QString name = getSaveFileName(
        window(), tr("Save as picture"),
        document()->defaultSaveFileName(QStringLiteral("png"), tr("(chakras)")), tr("PNG files (*.png)"));
    if (name.isEmpty())
        return;
    chakraView->saveAsPicture(name, QSize(-1, -1), false, false);
    chakraView->setFocus();
}

void BAWindow::on_CompareSaveAsPictureButton_clicked()
{
    if (compareFields->isEmpty())
        return;
    const QString name
        = getSaveFileName(window(), tr("Save as picture"),
                          tr("Compare fields") + QLatin1Char(' ')
                              + QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh_mm"))
                              + QStringLiteral(".png"),
                          tr("PNG files (*.png)"));
    if (!name.isEmpty())
        compareFields->saveAsPicture(name);
}
