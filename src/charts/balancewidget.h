#pragma once

// The organ balance view of one scan: left and right energies of the paired organs of all systems
// or of one chosen system, with a numbered legend text, and the whole view as one picture. The
// organ result is borrowed from the scan document through a guarded pointer, so a document freed
// meanwhile is never read.

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class DataFile;
class EnergyBalancePlot;
class OrgansParams;
class QComboBox;
class QLabel;

class BalanceWidget : public QWidget
{
    Q_OBJECT

public:
    explicit BalanceWidget(QWidget *parent = nullptr);

    void load(const DataFile *file, bool resetSelection);
    void setCurrentIndex(int index);
    QString getCurrentSystem() const;
    QLabel *getLabel() const { return m_legend; }
    // The legend text of the shown organs, "1. name" entries two blanks apart. The label shows it
    // with the entries kept whole on their lines.
    QString legendText() const { return m_legendText; }
    QString getAllOrgansLegend();
    QPixmap getAsPixmap(QSize size, double scale, bool allSystems, bool withLegend);
    // False when the picture could not be written.
    bool saveAsPicture(const QString &fileName, bool allSystems);

    EnergyBalancePlot *plot() const { return m_plot; }
    QComboBox *systemChooser() const { return m_systems; }

private slots:
    void currentIndexChanged(int index);

private:
    QComboBox *m_systems = nullptr;
    QLabel *m_legend = nullptr;
    QString m_legendText;
    EnergyBalancePlot *m_plot = nullptr;
    QPointer<OrgansParams> m_organs;
};
