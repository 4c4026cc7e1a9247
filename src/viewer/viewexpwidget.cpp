#include "viewexpwidget.h"

#include "datafile.h"
#include "expwindow.h"
#include "expwindowfactory.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

ViewExpWidget::ViewExpWidget(QWidget *parent)
    : QWidget(parent)
    , m_document(new DataFile(this))
    , m_factory(std::make_shared<ExpWindowFactory>())
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_topPanel = new QWidget(this);
    auto *top = new QHBoxLayout(m_topPanel);
    top->setContentsMargins(0, 0, 0, 0);
    m_toolBarContainer = new QHBoxLayout;
    m_toolBarContainer->setContentsMargins(0, 0, 0, 0);
    top->addLayout(m_toolBarContainer, 1);
    m_fullViewButton = new QToolButton(m_topPanel);
    m_fullViewButton->setObjectName(QStringLiteral("FullViewButton"));
    m_fullViewButton->setEnabled(false);
    top->addWidget(m_fullViewButton);
    layout->addWidget(m_topPanel);

    m_stack = new QStackedWidget(this);
    m_loadingLabel = new QLabel(m_stack);
    m_loadingLabel->setAlignment(Qt::AlignCenter);
    m_stack->addWidget(m_loadingLabel);
    layout->addWidget(m_stack, 1);
}

ViewExpWidget::~ViewExpWidget()
{
    // The windows have no parent of their own until they join the stack; the stack deletes them.
}

void ViewExpWidget::setWindowFactory(std::shared_ptr<ExpWindowFactory> factory)
{
    m_factory = factory ? std::move(factory) : std::make_shared<ExpWindowFactory>();
}

ExpWindow *ViewExpWidget::windowFor(ExperimentTypes::Type kind)
{
    if (ExpWindow *window = m_windows.value(int(kind)))
        return window;
    ExpWindow *window = m_factory->create(kind);
    if (!window)
        return nullptr;
    window->setViewWidget(this);
    connect(window, &ExpWindow::expDataChanged, this, [this, window] { emit expDataChanged(window); });
    m_stack->addWidget(window);
    window->initTopPanel(m_toolBarContainer);
    m_windows.insert(int(kind), window);
    return window;
}

bool ViewExpWidget::loadFile(const QString &fileName, const Person &person, int expId,
                             const QString &comments)
{
    if (!m_fileName.isEmpty() && fileName == m_fileName)
        return true;
    if (!m_document->load(fileName))
        return false;
    // The list knows the person better than the file: the card may have changed since.
    m_document->setCardId(person.id);
    m_document->setUserName(person.name);
    m_document->setUserSex(person.sex);
    m_document->setUserBirthday(person.birthday);
    m_document->setComments(comments);
    m_document->setExpId(expId);
    for (int i = 0; i < m_toolBarContainer->count(); ++i)
        if (QWidget *widget = m_toolBarContainer->itemAt(i)->widget())
            widget->hide();
    m_fullViewButton->setEnabled(false);
    ExpWindow *window = windowFor(m_document->expType());
    if (!window || !window->loadFile(m_document))
        return false;
    m_stack->setCurrentWidget(window);
    m_fullViewButton->setEnabled(true);
    if (QWidget *toolBar = window->getToolbarWidget())
        toolBar->show();
    m_fileName = fileName;
    ++m_loadCount;
    QResizeEvent resize(window->size(), window->size());
    QApplication::sendEvent(window, &resize);
    return true;
}

void ViewExpWidget::setLoadingProgress(const QString &text, const QString &prefix)
{
    m_loadingLabel->setText(prefix + QLatin1Char(' ') + text);
    m_stack->setCurrentWidget(m_loadingLabel);
    for (int i = 0; i < m_toolBarContainer->count(); ++i)
        if (QWidget *widget = m_toolBarContainer->itemAt(i)->widget())
            widget->hide();
    m_fullViewButton->setEnabled(false);
    m_fileName.clear();
}

bool ViewExpWidget::save() const
{
    ExpWindow *window = shownWindow();
    return window && window->saveFile();
}

ExpWindow *ViewExpWidget::shownWindow() const
{
    return qobject_cast<ExpWindow *>(m_stack->currentWidget());
}

QString ViewExpWidget::loadingText() const
{
    return m_loadingLabel->text();
}

bool ViewExpWidget::isLoadingShown() const
{
    return m_stack->currentWidget() == m_loadingLabel;
}
