/*
 * Wraps a date entry in a popup window and reports the chosen parts through applyFilter. Both
 * buttons hide the popup before they emit, so onHide is emitted ahead of applyFilter; closing it
 * without a button emits onHide alone.
 */
#include "datefilterpopup.h"

#include "datecombowidget.h"
#include "ui_datefilterpopup.h"
#include "utilsgui.h"

#include <QPainter>

DatefilterPopup::DatefilterPopup(QWidget *parent, const QDate &today)
    : QWidget(parent, Qt::Popup)
    , m_ui(new Ui_DatefilterPopup)
{
    m_date = new DateComboWidget(2012, this, today);
    m_date->setObjectName(QStringLiteral("DateEntry"));
    m_ui->setupUi(this);
    m_date->setDate(QDate());
    m_date->setExpanding();
    // Needs the layout made by setupUi; index 0 puts the entry ahead of the form's own items.
    m_ui->MainLayout->insertWidget(0, m_date);
}

DatefilterPopup::~DatefilterPopup()
{
    delete m_ui;
}

void DatefilterPopup::setDate(QDate date)
{
    m_date->setDate(date);
}

void DatefilterPopup::setWithEmpty(bool on)
{
    m_date->setWithEmpty(on);
}

void DatefilterPopup::setShowResetButton(bool visible)
{
    m_ui->ResetButton->setVisible(visible);
}

void DatefilterPopup::on_ApplyButton_clicked()
{
    hide();
    int year = 0;
    int month = 0;
    int day = 0;
    // Reading the parts separately lets a year alone act as a filter, such as 2024, 0, 0.
    m_date->getYMD(year, month, day);
    emit applyFilter(year, month, day);
}

void DatefilterPopup::on_ResetButton_clicked()
{
    hide();
    m_date->setDate(QDate());
    emit applyFilter(0, 0, 0);
}

void DatefilterPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawMenuFrame(painter, this);
}

void DatefilterPopup::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    emit onHide();
}
