#pragma once

// The partner's recommended products for one scan, from the product list the account server
// computed (JSON with "items": title, description, url, image {url, width, height}). Titles and
// addresses are shown as text; only http and https addresses are kept; descriptions keep a few
// formatting tags.

#include "report.h"

#include <QSize>

class VantraReport : public Report
{
    Q_OBJECT
    Q_PROPERTY(QString jsonContent READ jsonContent WRITE setJsonContent NOTIFY jsonContentChanged)

public:
    explicit VantraReport(QObject *parent = nullptr);

    QString jsonContent() const { return m_jsonContent; }
    void setJsonContent(const QString &value);

    // The picture size that fits 100 x 100 keeping the aspect ratio (sides cut to integers);
    // a size with a zero side is shown at 100 x 100.
    static QSize fittedSize(int width, int height);

signals:
    void jsonContentChanged();

protected:
    void prepareReport() override;

private:
    QString m_jsonContent;
};
