/*
 * Loads libftdi and libusb with dlopen and fills a table of function pointers from them. The first
 * call of get() or errorString() does the work, and later calls reuse its outcome, so a failed
 * load is not tried again. The table is handed out only if both libraries opened and all the
 * functions were found.
 */
#include "libftdilibrary.h"

#include "libftdilibraryname.h"

#include <dlfcn.h>

#include <type_traits>

namespace {

struct LoadedLibFtdi
{
    LibFtdiLibrary functions;
    bool ok = false;
    QString error;

    LoadedLibFtdi()
    {
        // RTLD_NOW makes unresolved symbols fail here rather than at a later call; RTLD_LOCAL
        // keeps the library's symbols out of the lookup for others.
        void *ftdi = ::dlopen(LibFtdiLibrary::ftdiFileName(), RTLD_NOW | RTLD_LOCAL);
        // libftdi brings libusb along; its handle gives the few device queries used directly.
        void *usb = ftdi ? ::dlopen(LibFtdiLibrary::usbFileName(), RTLD_NOW | RTLD_LOCAL) : nullptr;
        if (!ftdi || !usb) {
            // If libftdi failed, libusb was not tried, so dlerror() describes the library that
            // failed.
            error = QStringLiteral("The USB chip library could not be loaded: %1")
                        .arg(QString::fromLocal8Bit(::dlerror()));
            return;
        }
        bool all = true;
        auto find = [&](void *handle, auto &function, const char *name) {
            // function is a reference to a pointer, and the cast needs the plain pointer type.
            // decltype in the header ties that type to the library's own declaration.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(handle, name));
            if (!function) {
                all = false;
                // The search goes on after a miss, so with several missing functions the last name
                // remains in the message.
                error = QStringLiteral("The USB chip library lacks %1").arg(QString::fromLatin1(name));
            }
        };
        find(ftdi, functions.newContext, "ftdi_new");
        find(ftdi, functions.freeContext, "ftdi_free");
        find(ftdi, functions.findAll, "ftdi_usb_find_all");
        find(ftdi, functions.listFree, "ftdi_list_free");
        find(ftdi, functions.getStrings, "ftdi_usb_get_strings");
        find(ftdi, functions.openDevice, "ftdi_usb_open_dev");
        find(ftdi, functions.closeDevice, "ftdi_usb_close");
        find(ftdi, functions.setLatencyTimer, "ftdi_set_latency_timer");
        find(ftdi, functions.setBaudRate, "ftdi_set_baudrate");
        find(ftdi, functions.setFlowControl, "ftdi_setflowctrl");
        find(ftdi, functions.readEepromLocation, "ftdi_read_eeprom_location");
        find(ftdi, functions.readData, "ftdi_read_data");
        find(ftdi, functions.writeData, "ftdi_write_data");
        find(ftdi, functions.pollModemStatus, "ftdi_poll_modem_status");
        find(usb, functions.getDeviceDescriptor, "libusb_get_device_descriptor");
        find(usb, functions.getBusNumber, "libusb_get_bus_number");
        find(usb, functions.getPortNumber, "libusb_get_port_number");
        // Set last: the early return above leaves it false.
        ok = all;
    }
};

// C++ runs the initialisation of a local static once, and other threads that arrive meanwhile wait
// for it to finish.
const LoadedLibFtdi &loadedLibFtdi()
{
    // Loaded once, by whichever thread first lists or opens a chip.
    static const LoadedLibFtdi library;
    return library;
}

} // namespace

const LibFtdiLibrary *LibFtdiLibrary::get()
{
    const LoadedLibFtdi &library = loadedLibFtdi();
    return library.ok ? &library.functions : nullptr;
}

QString LibFtdiLibrary::errorString()
{
    // Triggers the load if nothing has yet; empty after a successful one.
    return loadedLibFtdi().error;
}

const char *LibFtdiLibrary::ftdiFileName()
{
    return LUMETRA_LIBFTDI_LIBRARY;
}

const char *LibFtdiLibrary::usbFileName()
{
    return LUMETRA_LIBUSB_LIBRARY;
}
