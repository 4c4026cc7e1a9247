#pragma once

// Device kind by number, as stored by name in calibration files. The energy and stress figures
// compare the number (2 and above have a calibration test object, 3 and 6 have their own rules).
class DeviceType
{
public:
    enum Type
    {
        UNKNOWN = 0,
        LUMETRA = 1,
        LUMETRA2 = 2,
        LUMETRA3 = 3,
        EMULATOR = 4,
        VELDRA = 5,
        TOBBIN = 6,
        KESTO = 7
    };
    static constexpr int Count = 8;

    DeviceType() = default;
    explicit DeviceType(int type) { setType(type); }

    // Selects the type whose name equals the text exactly; anything else (null included) is UNKNOWN.
    void setType(const char *name);
    // Numbers outside 0-7 select UNKNOWN.
    void setType(int type);
    int type() const { return m_type; }
    const char *typeString() const { return typeName(m_type); }
    static const char *typeName(int type);

    bool operator==(const DeviceType &other) const { return m_type == other.m_type; }
    bool operator!=(const DeviceType &other) const { return m_type != other.m_type; }

private:
    int m_type = UNKNOWN;
};
