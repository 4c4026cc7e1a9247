#pragma once

// Supplement products of a partner shop for one full scan: every finger sector whose calibrated
// energy is below 3.0 or above 7.0 is listed with the products a built-in table assigns to that
// finger sector, as links to the product pages.

#include "report.h"

#include <QColor>
#include <QStringList>
#include <QVector>

class Products2Report : public Report
{
    Q_OBJECT

public:
    explicit Products2Report(QObject *parent = nullptr);

    double lowThreshold() const { return m_lowThreshold; }
    double highThreshold() const { return m_highThreshold; }
    QString baseAddress() const { return m_baseAddress; }
    const QVector<QVector<QStringList>> &lowTable() const { return m_lowTable; }
    const QVector<QVector<QStringList>> &highTable() const { return m_highTable; }

    void addProducts(QString &html, const QString &name, const QStringList &products,
                     const QColor &color) const;

protected:
    void prepareReport() override;

private:
    static QVector<QVector<QStringList>> lowEnergyCatalogue();
    static QVector<QVector<QStringList>> highEnergyCatalogue();

    double m_highThreshold = 7.0;
    double m_lowThreshold = 3.0;
    QString m_baseAddress;
    QVector<QVector<QStringList>> m_lowTable;
    QVector<QVector<QStringList>> m_highTable;
};
