#pragma once

// Lets the pages of the new-scan screen that only know ScannerSeam (the calibration page and the
// device controls) work on the real scan controller: every call and notification goes straight
// through to the Scanner, which keeps all the logic.

#include "scannerseam.h"

#include <QPointer>

class Scanner;

class ScannerSeamAdapter : public ScannerSeam
{
    Q_OBJECT

public:
    explicit ScannerSeamAdapter(Scanner *scanner, QObject *parent = nullptr);

    bool connected() const override;
    int deviceType() const override;
    bool isZf3DeviceFamily() const override;
    int currentFinger() const override;
    void setCurrentFinger(int finger) override;
    void scan(int finger) override;
    int scanKind() const override;

private:
    QPointer<Scanner> m_scanner;
};
