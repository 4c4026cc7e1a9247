#pragma once

// The script global "console": console.log(text) appends to the script window's Output pane.

#include <QObject>

class JSConsole : public QObject
{
    Q_OBJECT

public:
    JSConsole(QObject *window, QObject *parent);

public slots:
    void log(const QString &msg);

private:
    QObject *m_window = nullptr;
};
