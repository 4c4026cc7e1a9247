#pragma once

#include "devicetype.h"

struct CalcParams;
struct Sector;

// Device calibration used for the energy figures.
class TCalibrationData
{
public:
    TCalibrationData() = default;

    void setEnergyMultiplier(double multiplier) { EnergyMultiplier = multiplier; }
    int getDeviceType() const { return DeviceType.type(); }

    // Energy of a sum of grey values, scaled by the multiplier or the mean intensity.
    double calcEnergy(double intensity) const;
    // Stores the energy of the record's Intensity in its Energy.
    void computeEnergyOnFinger(CalcParams &record) const;
    // Area of the ring the calibration test object would cover within the sector's angles.
    double getTestObjectCorrectedSectorArea(const CalcParams &record, const Sector &sector) const;
    // Sector Energy (area deviation, clamped to +-limit), EnergyAbs and EnergyI.
    void computeEnergyInSector(const CalcParams &record, Sector &sector, double limit) const;

    double MidIntensity = 0.0;
    double EnergyMultiplier = -1.0; // -1: not set
    ::DeviceType DeviceType;
    double TestObjectArea = 11070.0; // pixels
};
