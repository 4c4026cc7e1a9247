/*
 * Maps device type numbers to names and back through one table; a name or number without a match
 * becomes UNKNOWN.
 */
#include "devicetype.h"

#include <cstring>

namespace {
// The index here is the enum value, so entries must keep the order of DeviceType::Type.
const char *const kNames[DeviceType::Count]
    = { "UNKNOWN", "LUMETRA", "LUMETRA2", "LUMETRA3", "EMULATOR", "VELDRA", "TOBBIN", "KESTO" };
} // namespace

void DeviceType::setType(const char *name)
{
    m_type = UNKNOWN;
    if (!name)
        return;
    for (int i = 0; i < Count; ++i) {
        if (std::strcmp(name, kNames[i]) == 0) {
            m_type = i;
            return;
        }
    }
}

void DeviceType::setType(int type)
{
    m_type = type >= 0 && type < Count ? type : UNKNOWN;
}

const char *DeviceType::typeName(int type)
{
    return type >= 0 && type < Count ? kNames[type] : kNames[UNKNOWN];
}
