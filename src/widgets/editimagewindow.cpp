#include "editimagewindow.h"

#include "appconfig.h"
#include "ellipsepositionwidget.h"
#include "ellipsepossettings.h"
#include "imageareawidget.h"
#include "rcolorpicker.h"
#include "ui_editimagewindow.h"
#include "utilsgui.h"
#include "wraprowlayout.h"

#include <QAction>
#include <QUndoGroup>
#include <QUndoStack>

namespace {
const char *const BrushSizeKey = "editimage/brushsize";
}

EditImageWindow::EditImageWindow(QWidget *parent)
    : QDialog(parent)
    , m_ui(new Ui_EditImageWindow)
{
    // Before the widgets exist: changing the flags later restyles every child.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_ui->setupUi(this);
    setWindowTitle(tr("Edit image"));

    m_undoGroup = new QUndoGroup(this);
    imageArea = new ImageAreaWidget(this);
    imageArea->setBrushSize(AppConfig::instance()->intValue(QLatin1String(BrushSizeKey), DefaultBrushSize));
    connect(imageArea, &ImageAreaWidget::changed, this, &EditImageWindow::updateButtons);
    m_ui->MainLayout->addWidget(imageArea);

    m_undoGroup->addStack(imageArea->undoStack);
    m_undoGroup->setActiveStack(imageArea->undoStack);
    m_undoAction = m_undoGroup->createUndoAction(this, tr("Undo"));
    m_undoAction->setIcon(QIcon(QStringLiteral(":/images/icons/undo.svg")));
    m_redoAction = m_undoGroup->createRedoAction(this, tr("Redo"));
    m_redoAction->setIcon(QIcon(QStringLiteral(":/images/icons/redo.svg")));
    m_undoAction->setEnabled(false);
    m_redoAction->setEnabled(false);
    // The undo group names the step in the action's text; the buttons keep their own labels.
    connect(m_undoAction, &QAction::changed, this, [this] { m_undoAction->setText(tr("Undo")); });
    connect(m_redoAction, &QAction::changed, this, [this] { m_redoAction->setText(tr("Redo")); });
    m_ui->UndoButton->setDefaultAction(m_undoAction);
    m_ui->RedoButton->setDefaultAction(m_redoAction);

    connect(m_ui->BrushSizeSpinBox, qOverload<int>(&QSpinBox::valueChanged), imageArea,
            &ImageAreaWidget::setBrushSize);

    m_colorPicker = new RColorPicker(this);
    m_colorPicker->setButtonKeyVisible(false);
    m_colorPicker->setText(tr("Fill color"));
    m_colorPicker->setProperty("class", QStringLiteral("defbutton"));
    QVector<QColor> greys;
    for (int level = 0; level < 256; ++level)
        greys.append(QColor(level, level, level));
    m_colorPicker->setCustomColorList(greys);
    m_ui->TopHorizontalLayout->insertWidget(3, m_colorPicker);
    connect(m_colorPicker, &RColorPicker::colorChanged, imageArea, &ImageAreaWidget::setPaintColor);
    // The buttons' row goes on a second line where the screen is too narrow for its words (a long
    // language on a small screen, the ellipse buttons shown): the dialog takes the size of its
    // content, and a window manager cannot make it narrower.
    WrapRowLayout::replace(m_ui->topWidget);

    ellipseSettings = new EllipsePosSettings(this);
    m_ellipseEditor = new EllipsePositionWidget(ellipseSettings, QSize(370, 285), this);
    m_ellipseEditor->setShowEraseRadius(false);
    m_ellipseEditor->hide();
    connect(m_ellipseEditor, &EllipsePositionWidget::changedChanged, this, &EditImageWindow::updateButtons);
    m_ui->MainLayout->addWidget(m_ellipseEditor);
    m_ui->MainLayout->addStretch();

    updateButtons();
}

EditImageWindow::~EditImageWindow()
{
    AppConfig::instance()->setValue(QLatin1String(BrushSizeKey), imageArea->getBrushSize());
    delete m_ui;
}

void EditImageWindow::setImage(const QImage &image, const Ellipse &ellipse)
{
    imageArea->setImage(image);
    updateButtons();
    const QSize maxSize = getMaxWindowInnerSize(this, 20);
    while (imageArea->getZoom() < 3) {
        imageArea->setZoom(imageArea->getZoom() + 0.5);
        if (imageArea->sizeHint().height() > maxSize.height() - 45) {
            imageArea->setZoom(imageArea->getZoom() - 0.5);
            break;
        }
    }
    m_resetEllipse.assign(&ellipse);
    // The editor limits the ellipse against the image it holds: it gets the real picture first,
    // so a device image larger than the placeholder keeps the caller's ellipse where it was.
    if (!image.isNull())
        m_ellipseEditor->setImage(image);
    ellipseSettings->ellipse()->assign(&ellipse);
    if (ellipse.axisA() <= 0 || ellipse.axisB() <= 0) {
        m_ui->EditEllipseButton->hide();
        m_ui->ResetEllipseButton->hide();
    } else {
        m_ui->EditEllipseButton->setChecked(false);
        m_ui->ResetEllipseButton->setEnabled(false);
    }
    m_ellipseEditor->setZoom(imageArea->getZoom());
    // The row is no wider than the screen leaves, or than the picture where that is wider.
    const QMargins margins = layout()->contentsMargins();
    m_ui->topWidget->setMaximumWidth(
        qMax(maxSize.width() - margins.left() - margins.right(), imageArea->sizeHint().width()));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

bool EditImageWindow::ellipseChanged() const
{
    return m_ellipseEditor->changed();
}

void EditImageWindow::updateButtons()
{
    m_ui->SaveAndCloseButton->setEnabled(imageArea->getChanged() || m_ellipseEditor->changed());
    m_colorPicker->setColor(imageArea->getPaintColor());
    m_ui->BrushSizeSpinBox->setValue(imageArea->getBrushSize());
}

void EditImageWindow::on_SaveAndCloseButton_clicked()
{
    accept();
}

void EditImageWindow::on_EditEllipseButton_toggled(bool checked)
{
    if (checked) {
        imageArea->hide();
        // A new picture clears the editor's flag; an ellipse edited on an earlier visit stays edited.
        const bool edited = m_ellipseEditor->changed();
        m_ellipseEditor->setImage(imageArea->getImage());
        m_ellipseEditor->setChanged(edited);
        m_ellipseEditor->show();
        m_ui->ResetEllipseButton->setEnabled(true);
    } else {
        m_ellipseEditor->hide();
        imageArea->show();
        m_ui->ResetEllipseButton->setEnabled(false);
    }
}

void EditImageWindow::on_ResetEllipseButton_clicked()
{
    ellipseSettings->ellipse()->assign(&m_resetEllipse);
    m_ellipseEditor->setChanged(false);
}

void EditImageWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    centerWindowOnDesktop(this);
}
