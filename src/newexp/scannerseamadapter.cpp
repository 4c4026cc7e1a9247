/*
 * Passes the calls of the ScannerSeam interface on to a Scanner, turning its enum values into
 * plain ints, and re-emits two of its signals as the seam's own. Without a scanner the queries
 * give neutral values and the commands do nothing.
 */
#include "scannerseamadapter.h"

#include "devicetype.h"
#include "experimenttypes.h"
#include "fingertype.h"
#include "scanner.h"

ScannerSeamAdapter::ScannerSeamAdapter(Scanner *scanner, QObject *parent)
    : ScannerSeam(parent)
    , m_scanner(scanner)
{
    connect(scanner, &Scanner::connectedChanged, this, &ScannerSeam::connectedChanged);
    connect(scanner, &Scanner::currentFingerChanged, this, &ScannerSeam::currentFingerChanged);
}

bool ScannerSeamAdapter::connected() const
{
    return m_scanner && m_scanner->connected();
}

int ScannerSeamAdapter::deviceType() const
{
    return m_scanner ? m_scanner->deviceType() : int(DeviceType::UNKNOWN);
}

bool ScannerSeamAdapter::isZf3DeviceFamily() const
{
    return m_scanner && m_scanner->isZf3DeviceFamily();
}

int ScannerSeamAdapter::currentFinger() const
{
    // The 0 given without a scanner is also a valid finger number, so it does not tell callers
    // that the scanner is absent.
    return m_scanner ? int(m_scanner->currentFinger()) : 0;
}

void ScannerSeamAdapter::setCurrentFinger(int finger)
{
    // The range is checked before the cast, so an int outside FINGER_1R to FINGER_5L is dropped
    // silently and the current finger stays.
    if (m_scanner && finger >= FingerType::FINGER_1R && finger <= FingerType::FINGER_5L)
        m_scanner->setCurrentFinger(FingerType::Type(finger));
}

void ScannerSeamAdapter::scan(int finger)
{
    if (m_scanner)
        m_scanner->scan(finger);
}

int ScannerSeamAdapter::scanKind() const
{
    return m_scanner ? int(m_scanner->currentMode()) : int(ExperimentTypes::UNKNOWN_SCAN);
}
