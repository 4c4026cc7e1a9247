#pragma once

// The text document a report is laid out in for page output. It serves pictures only from the
// report's own picture map, the built-in resources (":/..." and "qrc:") and data: addresses; a
// file, a relative path or a network address that the report was not given loads nothing.

#include <QMap>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>

class ReportDocument : public QTextDocument
{
    Q_OBJECT

public:
    explicit ReportDocument(const QMap<QUrl, QVariant> &resources, QObject *parent = nullptr);

    // What loadResource answers for a picture address (exposed for tests).
    QVariant picture(const QUrl &name) const;

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    QMap<QUrl, QVariant> m_resources;
};
