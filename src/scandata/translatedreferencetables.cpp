#include "translatedreferencetables.h"

#include "analysiszoneslist.h"
#include "chakrainformation.h"
#include "doshainformation.h"
#include "fingerpropertylist.h"
#include "translatedtables.h"

namespace {

// A table's constructor builds its rows in the installed language: a table made now needs no
// second build.
template<typename Table> void reachTable()
{
    const bool existed = Table::exists();
    Table *table = Table::instance();
    if (existed)
        table->loadItems();
}

} // namespace

void TranslatedReferenceTables::registerAll()
{
    TranslatedTables::add(TranslatedTables::ChakraInformation, &reachTable<ChakraInformation>);
    TranslatedTables::add(TranslatedTables::AnalysisZonesList, &reachTable<AnalysisZonesList>);
    TranslatedTables::add(TranslatedTables::FingerPropertyList, &reachTable<FingerPropertyList>);
    TranslatedTables::add(TranslatedTables::DoshaInformation, &reachTable<DoshaInformation>);
}
