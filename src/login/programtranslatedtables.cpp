#include "programtranslatedtables.h"

#include "exptypesmodel.h"
#include "translatedreferencetables.h"
#include "translatedtables.h"

void ProgramTranslatedTables::registerAll()
{
    // The model's constructor builds its rows in the installed language: a model made now needs
    // no second build.
    TranslatedTables::add(TranslatedTables::ExpTypesModel, [] {
        const bool existed = ExpTypesModel::exists();
        ExpTypesModel *model = ExpTypesModel::instance();
        if (existed)
            model->loadItems();
    });
    TranslatedReferenceTables::registerAll();
}
