#pragma once

// The partner's one-scan energy report (template "vantra_energy_full.html"): a cover with the
// person and the time, the energy-field picture with its energy text, the summary and chakra
// pictures, a biorhythm page when the birthday is known and a page of recommended products when
// the creator hands them over. The creator supplies the pictures ("aura.png", "params.png",
// "chakras.png", "biorhythms.png") and "PARAMSHEIGHT".
//
// `products` is report HTML that holds the product table, as VantraReport makes it (titles and
// addresses escaped, descriptions reduced to a few formatting tags): only the part from its first
// "<table" to the end of its last "</table>" is shown.

#include "report.h"

class VantraFullReport : public Report
{
    Q_OBJECT
    Q_PROPERTY(QString products READ products WRITE setProducts NOTIFY productsChanged)

public:
    explicit VantraFullReport(QObject *parent = nullptr);

    QString products() const { return m_products; }
    void setProducts(const QString &value);

    // The product table of `html`: from the first "<table" to the end of the last "</table>";
    // empty when there is no complete table.
    static QString productTable(const QString &html);
    // "BRCURDATE" and "BIORHYTMSEXISTS" from the birthday: the current month and year when the
    // birthday is valid, else the flag is cleared.
    static void setBiorhythmValues(Report &report, const QDate &birthday);

signals:
    void productsChanged();

protected:
    void prepareReport() override;

private:
    QString m_products;
};
