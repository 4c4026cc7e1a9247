#include "graphsform.h"

#include "lineplotwidget.h"
#include "multiplotwidget.h"

#include <QCursor>
#include <QGuiApplication>
#include <QResizeEvent>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>

GraphsForm::GraphsForm(MultiPlotWidget *source, QWidget *parent)
    : QWidget(parent, Qt::WindowStaysOnTopHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_plots = new MultiPlotWidget(this);
    m_plots->loadFromConfig(QStringLiteral("envplotsget"));
    if (source) {
        m_plots->assign(source);
        // The copy takes the plots the user left on, also when the source itself is not on the
        // screen at the moment (assign copies what is visible right now).
        for (int i = 0; i < source->plotCount() && i < m_plots->plotCount(); ++i)
            m_plots->plotInfo(i).plot->setVisible(!source->plotInfo(i).plot->isHidden());
    }
    layout->addWidget(m_plots);

    m_back = new QToolButton(this);
    m_back->setObjectName(QStringLiteral("BackButton"));
    m_back->setText(tr("Back"));
    m_back->setIcon(QIcon(QStringLiteral(":/images/icons/fullscreen-exit.svg")));
    m_back->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_back->setFocusPolicy(Qt::NoFocus);
    // A light theme button, so that it stands out on the coloured title bar of the first plot.
    m_back->setProperty("class", QStringLiteral("defbutton btn_small"));
    m_back->adjustSize();
    m_back->raise();
    connect(m_back, &QToolButton::clicked, this, &QWidget::close);

    // The window covers the screen it opens on even where no window manager makes it full screen.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(screen->geometry());
}

void GraphsForm::environmentValuesReceived(int area, double midIntensity, uint time, bool refresh)
{
    m_plots->addValues(area, midIntensity, time, refresh);
    if (const int scale = scaleForLength(m_plots->getSelectedExpLength(0)))
        m_plots->setScaleX(scale);
}

void GraphsForm::environmentLabelAdded(const QString &text)
{
    m_plots->addLabel(text, -1);
}

int GraphsForm::scaleForLength(int seconds)
{
    if (seconds >= 1200)
        return 1;
    if (seconds >= 600)
        return 2;
    if (seconds >= 240)
        return 5;
    return 0;
}

void GraphsForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // At the right edge, or mirrored at the left right to left, where the plots mirror their own
    // corner boxes.
    m_back->move(isRightToLeft() ? 1 : width() - m_back->width() - 1, 0);
    m_back->raise();
}
