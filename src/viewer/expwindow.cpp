#include "expwindow.h"

#include "datafile.h"

ExpWindow::ExpWindow(QWidget *parent)
    : QWidget(parent)
{
}

bool ExpWindow::loadFile(DataFile *document)
{
    m_document = document;
    return document != nullptr;
}

bool ExpWindow::saveFile()
{
    return m_document && m_document->saveFile();
}

QWidget *ExpWindow::getToolbarWidget() const
{
    return nullptr;
}

void ExpWindow::initTopPanel(QLayout *) { }

QString ExpWindow::getUpdatedDataToServer() const
{
    return {};
}
