#pragma once

// One result value a scan property model fetches for every scan: a display title and the data
// path sent to the server, which also keys the value maps of the rows.

#include <QObject>
#include <QString>

class ExperimentProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)

public:
    explicit ExperimentProperty(QObject *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString path() const { return m_path; }
    void setPath(const QString &path);

signals:
    void titleChanged();
    void pathChanged();

private:
    QString m_title;
    QString m_path;
};
