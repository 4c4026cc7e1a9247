#pragma once

// The statistics table of a capture series: one row per analysed image (glow area, mean glow
// intensity, inner circle radius) and, after calc(), the running means, spreads and standard
// deviations over the last 10 and last 20 images of each row. Rows only ever get appended; the
// windows end at the row itself, so a row's statistics never depend on later images.

#include <QAbstractTableModel>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class BaseOutFile;

struct ResultItem
{
    qint32 area = 0;
    double intensity = 0.0;
    qint32 innerRadius = 0;
    double midArea20 = 0.0;
    double midIntensity20 = 0.0;
    double midArea10 = 0.0;
    double midIntensity10 = 0.0;
    double diffArea = 0.0;
    double diffIntensity = 0.0;
    double stDevArea = 0.0;
    double stDevIntensity = 0.0;
    double stDevAreaPercent = 0.0;
    double stDevIntensityPercent = 0.0;
};

class CalcResultsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit CalcResultsModel(QObject *parent = nullptr);

    void clear();
    void append(int area, double intensity, int innerRadius);
    void calc();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool removeRows(int row, int count, const QModelIndex &parent = QModelIndex()) override;

    // Header line "N" plus the 13 headers, then one numbered line per row, into an opened file;
    // a null file gets nothing.
    void exportData(QSharedPointer<BaseOutFile> &file) const;
    void exportData(BaseOutFile &file) const;

    const ResultItem &item(int row) const { return m_items.at(row); }

    // The first column that calc() fills.
    static constexpr int FirstComputedColumn = 3;

private:
    QVector<ResultItem> m_items;
    QStringList m_headers;
};
