#pragma once

// The panel below the energy-field chart that shows the finger sector under the pointer: the finger
// picture with that sector selected, the sector's and the finger's names and the sector's area,
// energy and average glow intensity.

#include <QWidget>

class FingerPanel;
class FingerParam;
class QLabel;

class AuraDetailsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit AuraDetailsWidget(QWidget *parent = nullptr);

    void clearAll();
    void showFingerSector(const FingerParam *param, int sector);

    QLabel *headlineLabel() const { return m_headline; }
    QLabel *titleLabel() const { return m_title; }
    QLabel *areaLabel() const { return m_area; }
    QLabel *energyLabel() const { return m_energy; }
    QLabel *intensityLabel() const { return m_intensity; }
    FingerPanel *fingerPanel() const { return m_panel; }

private:
    QLabel *m_headline;
    QLabel *m_title;
    QLabel *m_area;
    QLabel *m_energy;
    QLabel *m_intensity;
    FingerPanel *m_panel;
};
