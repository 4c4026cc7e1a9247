#include "custommessageform.h"

#include "programcolors.h"
#include "ui_custommessageform.h"

#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QToolButton>

CustomMessageForm::CustomMessageForm(MessageType type, const QString &topText, const QString &bottomText,
                                     QWidget *parent)
    : QWidget(parent)
    , m_background(Qt::white)
    , m_type(type)
    , m_ui(new Ui_CustomMessageForm)
{
    m_ui->setupUi(this);
    m_closeButton = new QToolButton(this);
    m_closeButton->setFixedSize(20, 20);
    m_closeButton->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/images/icons/close_white.svg")));
    m_closeButton->setText(QString());
    m_closeButton->setToolTip(tr("Close"));
    m_closeButton->setProperty("class", QStringLiteral("btn-transparent"));
    connect(m_closeButton, &QToolButton::clicked, this, &QWidget::close);

    switch (type) {
    case UsbMessage:
        m_background = ProgramColors::PRed;
        m_ui->IconWidget->load(QStringLiteral(":/images/icons/usb.svg"));
        m_ui->MainLayout->setContentsMargins(16, 8, 0, 8);
        break;
    case WaitMessage:
        m_background = ProgramColors::PLightBlue;
        m_ui->IconWidget->load(QStringLiteral(":/images/icons/progress-clock_white.svg"));
        m_ui->MainLayout->setContentsMargins(16, 8, 16, 8);
        m_closeButton->hide();
        break;
    case AlertMessage:
        m_background = ProgramColors::PRed;
        m_ui->IconWidget->load(QStringLiteral(":/images/icons/alert-circle-outline_white.svg"));
        m_ui->MainLayout->setContentsMargins(16, 8, 16, 8);
        break;
    }
    setLabelText(m_ui->TopTextLabel, topText);
    setLabelText(m_ui->BottomTextLabel, bottomText);
    fitToContents();
    hide();
}

CustomMessageForm::~CustomMessageForm()
{
    delete m_ui;
}

void CustomMessageForm::setLabelText(QWidget *label, const QString &text)
{
    auto *textLabel = static_cast<QLabel *>(label);
    if (text.isEmpty()) {
        textLabel->hide();
        return;
    }
    textLabel->setText(text);
    textLabel->show();
}

void CustomMessageForm::fitToContents()
{
    // The width stays 500; the wrapped labels decide the height.
    layout()->activate();
    const int height = layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(PanelWidth)
                                                     : layout()->totalSizeHint().height();
    setFixedSize(PanelWidth, height);
}

void CustomMessageForm::setTopText(const QString &text)
{
    setLabelText(m_ui->TopTextLabel, text);
    // A label that goes gives its room back too: the height always follows what the panel shows.
    fitToContents();
    resizeToParent();
}

void CustomMessageForm::setBottomText(const QString &text)
{
    setLabelText(m_ui->BottomTextLabel, text);
    // A label that goes gives its room back too: the height always follows what the panel shows.
    fitToContents();
    resizeToParent();
}

void CustomMessageForm::resizeToParent()
{
    if (!isVisible() || !parentWidget())
        return;
    fitToContents();
    const QWidget *owner = parentWidget();
    move((owner->width() - 1) / 2 - (width() - 1) / 2, (owner->height() - 1) / 2 - (height() - 1) / 2);
    if (m_closeButton->isVisible())
        m_closeButton->move(width() - m_closeButton->width() - 1, 0);
}

void CustomMessageForm::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (visible) {
        fitToContents();
        resizeToParent();
    }
    // The owner usually goes on with long work on this thread: draw the change now rather than
    // running the event loop, which could deliver unrelated events in the middle of that work.
    if (QWidget *owner = parentWidget(); owner && owner->isVisible())
        owner->repaint();
}

void CustomMessageForm::paintTo(QPainter &painter, const QRect &rect) const
{
    painter.fillRect(rect, m_background);
}

void CustomMessageForm::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintTo(painter, rect());
}

void CustomMessageForm::mousePressEvent(QMouseEvent *event)
{
    event->accept();
}

void CustomMessageForm::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
}
