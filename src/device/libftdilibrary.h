#pragma once

// libftdi1 (and libusb under it) is loaded when the first USB chip is listed or opened, not when
// the program starts: most sessions never touch a device over USB. The libraries' own headers give
// the types and signatures; the functions are looked up in the loaded libraries.

#include <ftdi.h>
#include <libusb.h>

#include <QString>

class LibFtdiLibrary
{
public:
    decltype(&ftdi_new) newContext = nullptr;
    decltype(&ftdi_free) freeContext = nullptr;
    decltype(&ftdi_usb_find_all) findAll = nullptr;
    decltype(&ftdi_list_free) listFree = nullptr;
    decltype(&ftdi_usb_get_strings) getStrings = nullptr;
    decltype(&ftdi_usb_open_dev) openDevice = nullptr;
    decltype(&ftdi_usb_close) closeDevice = nullptr;
    decltype(&ftdi_set_latency_timer) setLatencyTimer = nullptr;
    decltype(&ftdi_set_baudrate) setBaudRate = nullptr;
    decltype(&ftdi_setflowctrl) setFlowControl = nullptr;
    decltype(&ftdi_read_eeprom_location) readEepromLocation = nullptr;
    decltype(&ftdi_read_data) readData = nullptr;
    decltype(&ftdi_write_data) writeData = nullptr;
    decltype(&ftdi_poll_modem_status) pollModemStatus = nullptr;
    decltype(&libusb_get_device_descriptor) getDeviceDescriptor = nullptr;
    decltype(&libusb_get_bus_number) getBusNumber = nullptr;
    decltype(&libusb_get_port_number) getPortNumber = nullptr;

    // The libraries with every function found, loaded on the first call from any thread; nullptr
    // when they cannot be loaded (errorString() says why). They stay loaded for the rest of the
    // process.
    static const LibFtdiLibrary *get();
    static QString errorString();
    // The file names the libraries are loaded by.
    static const char *ftdiFileName();
    static const char *usbFileName();
};
