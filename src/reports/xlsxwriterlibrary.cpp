/*
 * Opens a shared library at run time and looks up its functions by name. One loader object does
 * this in its constructor, on the first call of either get or errorString, and keeps the outcome.
 * Callers receive the function table only when every lookup succeeded; otherwise the stored error
 * tells why.
 */
#include "xlsxwriterlibrary.h"

#include "xlsxwriterlibraryname.h"

#include <dlfcn.h>

#include <type_traits>

namespace {

struct LoadedXlsxWriter
{
    XlsxWriterLibrary functions;
    bool ok = false;
    QString error;

    LoadedXlsxWriter()
    {
        // RTLD_NOW makes unresolved symbols fail here, where the error is reported, rather than in
        // the middle of writing a workbook.
        void *handle = ::dlopen(XlsxWriterLibrary::fileName(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            error = QStringLiteral("The spreadsheet library could not be loaded: %1")
                        .arg(QString::fromLocal8Bit(::dlerror()));
            return;
        }
        bool all = true;
        auto find = [&](auto &function, const char *name) {
            // The field's own type, taken from the library's header, decides the cast of dlsym's
            // untyped pointer.
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(::dlsym(handle, name));
            // The search goes on after a failure, so with several names absent the error tells the
            // last one.
            if (!function) {
                all = false;
                error = QStringLiteral("The spreadsheet library lacks %1").arg(QString::fromLatin1(name));
            }
        };
        find(functions.workbookNew, "workbook_new");
        find(functions.addWorksheet, "workbook_add_worksheet");
        find(functions.workbookClose, "workbook_close");
        find(functions.writeNumber, "worksheet_write_number");
        find(functions.writeBoolean, "worksheet_write_boolean");
        find(functions.writeString, "worksheet_write_string");
        find(functions.setColumn, "worksheet_set_column");
        find(functions.errorText, "lxw_strerror");
        ok = all;
    }
};

// A failed load is kept as well: later calls do not try again.
const LoadedXlsxWriter &loadedXlsxWriter()
{
    // Loaded once, by whichever thread writes the first workbook.
    static const LoadedXlsxWriter library;
    return library;
}

} // namespace

const XlsxWriterLibrary *XlsxWriterLibrary::get()
{
    const LoadedXlsxWriter &library = loadedXlsxWriter();
    return library.ok ? &library.functions : nullptr;
}

QString XlsxWriterLibrary::errorString()
{
    return loadedXlsxWriter().error;
}

const char *XlsxWriterLibrary::fileName()
{
    return LUMETRA_XLSXWRITER_LIBRARY;
}
