#pragma once

#include "sector.h"

#include <cstddef>
#include <vector>

// Ordered, growable list of sectors: the organ sectors of one finger or equal statistics sectors.
class TSectorSet
{
public:
    TSectorSet() = default;
    explicit TSectorSet(int finger);

    // Clears the list and appends the organ sectors of the finger (0-9; any other number: empty).
    void setFinger(int finger);
    // Appends a fresh sector; angles in degrees, femaleName null means "same as name".
    void initSector(double startDegrees, double endDegrees, const char *name,
                    const char *femaleName = nullptr);
    // For n >= 1 replaces the list by n equal sectors named "1".."n"; otherwise leaves it alone.
    void divideEqual(int n);

    int count() const { return static_cast<int>(m_sectors.size()); }
    size_t size() const { return m_sectors.size(); }
    bool empty() const { return m_sectors.empty(); }
    void clear() { m_sectors.clear(); }
    void append(const Sector &sector) { m_sectors.push_back(sector); }

    Sector &operator[](size_t i) { return m_sectors[i]; }
    const Sector &operator[](size_t i) const { return m_sectors[i]; }
    std::vector<Sector>::iterator begin() { return m_sectors.begin(); }
    std::vector<Sector>::iterator end() { return m_sectors.end(); }
    std::vector<Sector>::const_iterator begin() const { return m_sectors.begin(); }
    std::vector<Sector>::const_iterator end() const { return m_sectors.end(); }
    const std::vector<Sector> &sectors() const { return m_sectors; }

private:
    std::vector<Sector> m_sectors;
};
