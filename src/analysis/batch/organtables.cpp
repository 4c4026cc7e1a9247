/*
 * Holds the fixed tables that tie finger sectors to organs and organs to systems, meridians,
 * doshas, vertebrae and teeth, and builds the working vectors from them. The tables are kept once,
 * in male numbering; for women forSex() drops the male-only row from each index list and renumbers
 * what follows. Rows refer to each other by position, so inserting or moving one means updating
 * the lists and constants that point at it. Systems are built before vertebrae, because some
 * vertebrae copy a finished system list.
 */
#include "organtables.h"

#include "fingernumbers.h"

#include <cstring>
#include <initializer_list>

namespace {

using namespace FingerNumbers;

// One organ in male numbering. The initializer lists in these row types refer to arrays that live
// as long as the table holding them, so rows belong in static tables and not in temporaries.
struct OrganRow
{
    const char *name;
    // False for the one-sided extra rows at the end, which still get values and can be used by
    // groups.
    bool show;
    std::initializer_list<int> pairs; // finger, sector, finger, sector, ...
};

// Male organ table; the female table renames row 28 and has no row 42.
const OrganRow organRows[] = {
    { "Cardiovascular system", true, { L3, 0, R3, 5 } },
    { "Heart", true, { L5, 0, L5, 4, R5, 4 } },
    { "Colon - descending", true, { L2, 0 } },
    { "Colon - sigmoid", true, { L2, 1 } },
    { "Rectum", true, { L2, 2 } },
    { "Blind gut", true, { R2, 5 } },
    { "Colon - ascending", true, { R2, 7 } },
    { "Colon - transverse", true, { L2, 8, R2, 8 } },
    { "Duodenum", true, { R5, 0 } },
    { "Ileum", true, { R5, 1 } },
    { "Jejunum", true, { L5, 3 } },
    { "Pancreas", true, { L4, 5, R4, 2 } },
    { "Liver", true, { L3, 2, R3, 3 } },
    { "Gallbladder", true, { R3, 2 } },
    { "Pituitary gland", true, { L4, 7, R4, 0 } },
    { "Thyroid gland", true, { L4, 6, R4, 1, R1, 3, L1, 3 } },
    { "Adrenals", true, { L4, 4, R4, 3 } },
    { "Spine - cervical zone", true, { L2, 7, R2, 0 } },
    { "Spine - thorax zone", true, { L2, 6, R2, 1 } },
    { "Spine - lumbar zone", true, { L2, 5, R2, 2 } },
    { "Sacrum", true, { L2, 4, R2, 3 } },
    { "Coccyx, Pelvis minor zone", true, { L2, 3, R2, 4 } },
    { "Urogenital system", true, { L4, 3, R4, 4 } },
    { "Kidneys", true, { L3, 1, R3, 4, L5, 1, R5, 3 } },
    { "Ears, nose, maxillary sinus", true, { L1, 1, L1, 5, R1, 1, R1, 5 } },
    { "Throat, larynx, trachea", true, { L1, 3, R1, 3 } },
    { "Appendix", true, { R2, 6 } },
    { "Cerebral zone (vessels)", true, { L3, 6, R3, 6 } },
    { "Respiratory system", true, { L5, 2, R5, 2 } },
    { "Coronary vessels", true, { L5, 5, R5, 5 } },
    { "Thorax zone", true, { L3, 5, R3, 0 } },
    { "Epiphysis", true, { L4, 8, R4, 8 } },
    { "Hypothalamus", true, { L4, 0, R4, 7 } },
    { "Nervous system", true, { L4, 1, R4, 6 } },
    { "Immune system", true, { L3, 4, R3, 1 } },
    { "Spleen", true, { L4, 2, R4, 5 } },
    { "Right eye", true, { L1, 0, R1, 0 } },
    { "Left eye", true, { L1, 6, R1, 6 } },
    { "Jaw, Teeth", true, { L1, 2, R1, 2, L1, 4, R1, 4 } },
    { "Cerebral zone (cortex)", true, { L1, 7, R1, 7 } },
    { "Abdominal zone", true, { L3, 3 } },
    { "Eyes", true, { L1, 6, R1, 6, L1, 0, R1, 0 } },
    { "Prostate", true, { L2, 2, L2, 3, L2, 4, R2, 3, R2, 4 } },
    { "Urogenital system (left)", false, { L4, 3 } },
    { "Urogenital system (right)", false, { R4, 4 } },
    { "Left kidney", false, { L3, 1, L5, 1 } },
    { "Right kidney", false, { R3, 4, R5, 3 } },
    { "Respiratory system (left)", false, { L5, 2 } },
    { "Respiratory system (right)", false, { R5, 2 } },
    { "Thorax zone (left)", false, { L3, 5 } },
    { "Thorax zone (right)", false, { R3, 0 } },
};

// Position in organRows, counted from 0. It steers both the skipped organ row and the renumbering
// of organ lists, so it has to move together with that row.
constexpr int MaleOnlyOrgan = 42; // "Prostate"
// Position in vertebraRows. The only organ of this vertebra is row 42, so the female group would
// be empty; it is left out and later vertebrae move up by one.
constexpr int MaleOnlyVertebra = 22; // "L4"

// A named list of organ rows in male numbering, shared by systems, meridians, doshas and teeth.
struct GroupRow
{
    const char *name;
    std::initializer_list<int> organs;
};

// Rows 0, 1 and 2 are referred to by position from vertebraRows, so the order matters beyond the
// output.
const GroupRow systemRows[] = {
    { "Head", { 41, 24, 38, 39, 27, 32, 31, 14 } },
    { "Cardiovascular system", { 0, 1, 27, 29 } },
    { "Respiratory system", { 25, 28, 30 } },
    { "Endocrine system", { 32, 31, 14, 15, 11, 16, 35 } },
    { "Musculoskeletal system", { 17, 18, 19, 20, 21 } },
    { "Digestive system", { 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 11, 13, 26, 40 } },
    { "Urogenital system", { 22, 23, 42 } },
    { "Nervous system", { 33 } },
    { "Immune system", { 34 } },
};

// Tooth rows refer to these meridians by position, 0 to 11. No row is left out for women, so those
// numbers hold for both sexes.
const GroupRow meridianRows[] = {
    { "Yin of Heart", { 1 } },
    { "Yin of Lungs", { 25, 28, 30 } },
    { "Yin of Liver", { 12 } },
    { "Yin of Spleen", { 11, 35 } },
    { "Yin of Kidneys", { 23 } },
    { "Yin of Pericardium", { 0 } },
    { "Yang of Small intestine", { 8, 9, 10 } },
    { "Yang of Large intestine", { 6, 7, 2, 3, 4, 5 } },
    { "Yang of Gallbladder", { 13 } },
    { "Yang of Stomach", { 40 } },
    { "Yang of Triple warmer", { 32, 31, 14, 15, 11, 16, 35 } },
    { "Yang of Bladder", { 22 } },
};

// Row 3 occurs twice in Vata and therefore has double weight in its side means. For women 42 drops
// out of that list and 44 becomes 43.
const GroupRow doshaRows[] = {
    { "Vata", { 38, 39, 17, 18, 19, 20, 21, 42, 2, 3, 5, 6, 7, 26, 33, 44, 4, 3 } },
    { "Pitta", { 41, 0, 1, 27, 29, 8, 9, 10, 12, 13, 40 } },
    { "Kapha", { 24, 25, 28, 30, 11, 23, 34, 32, 31, 14, 43, 15, 16, 35 } },
};

// A row with the system index instead of a list copies that system's freshly built list.
struct VertebraRow
{
    const char *name;
    int systemRow; // -1: own list
    // Used only when systemRow is -1.
    std::initializer_list<int> organs;
};

// The positions, C1 at 0 to Coccyx at 25, are what the vertebra lists in toothInfoRows refer to.
const VertebraRow vertebraRows[] = {
    { "C1", 0, {} },          { "C2", -1, { 41 } },     { "C3", -1, { 38 } }, { "C4", -1, { 24 } },
    { "C5", -1, { 25 } },     { "C6", -1, { 30 } },     { "C7", -1, { 15 } }, { "T1", -1, { 0 } },
    { "T2", -1, { 1 } },      { "T3", 2, {} },          { "T4", -1, { 13 } }, { "T5", -1, { 12 } },
    { "T6", -1, { 40 } },     { "T7", -1, { 11 } },     { "T8", -1, { 35 } }, { "T9", -1, { 16 } },
    { "T10", -1, { 23 } },    { "T11", -1, { 23 } },    { "T12", -1, { 7 } }, { "L1", -1, { 2 } },
    { "L2", -1, { 5 } },      { "L3", -1, { 22 } },     { "L4", -1, { 42 } }, { "L5", 1, {} },
    { "Sacrum", -1, { 20 } }, { "Coccyx", -1, { 21 } },
};

// Same tooth order as toothInfoRows, since both are written under the same running number. Several
// names repeat, so a tooth is identified by its position and not by its name.
const GroupRow toothRows[] = {
    { "First Incisor (Right Upper Central)", { 22, 23, 24, 31, 42, 46 } },
    { "Second Incisor (Right Upper Lateral)", { 22, 23, 24, 31, 42, 46 } },
    { "Canine (Right Upper Cuspid)", { 0, 12, 13, 14, 29, 41 } },
    { "First Premolar (Right Upper 1st Bicuspid)",
      { 2, 3, 4, 5, 6, 7, 11, 12, 14, 15, 24, 26, 40, 41, 48, 50 } },
    { "Second Premolar (Right Upper 2nd Bicuspid)",
      { 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 24, 26, 34, 48, 50 } },
    { "First Molar (Right Upper)", { 11, 12, 14, 15, 24, 40, 46 } },
    { "Second Molar (Right Upper)", { 11, 15, 16, 22, 24, 31, 40 } },
    { "Third Molar (Wisdom Tooth)", { 0, 14, 24, 40 } },
    { "First Incisor (Left Upper Central)", { 22, 23, 24, 31, 45 } },
    { "First Incisor (Left Upper Lateral)", { 22, 23, 24, 31, 45 } },
    { "Canine (Cuspid)", { 0, 12, 13, 14, 29, 41 } },
    { "First Premolar (Left Upper 1st Bicuspid)",
      { 2, 3, 4, 5, 6, 7, 11, 12, 14, 15, 24, 26, 40, 41, 47, 49 } },
    { "Second Premolar (Left Upper 2nd Bicuspid)",
      { 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 15, 24, 26, 34, 47, 49 } },
    { "First Molar (Left Upper)", { 12, 14, 15, 23, 24, 35, 40 } },
    { "Second Molar (Left Upper)", { 15, 16, 22, 24, 31, 35, 40 } },
    { "Third Molar (Wisdom Tooth)", { 0, 8, 9, 10, 14, 24 } },
    { "Incisor (Left Lower Central)", { 16, 22, 23, 24, 42, 45 } },
    { "Incisor (Left Lower Lateral)", { 16, 22, 23, 24, 42, 45 } },
    { "Canine (Left Lower Cuspid)", { 11, 12, 13, 22, 28, 30, 41 } },
    { "First Premolar (Left Lower Biscupid)", { 11, 12, 22, 24, 40, 35 } },
    { "Second Premolar (Left Lower Biscupid)", { 15, 24, 35, 40 } },
    { "First Molar (Left Lower)", { 2, 3, 4, 7, 14, 24, 47, 49 } },
    { "Second Molar (Left Lower)", { 2, 3, 4, 7, 24, 31, 47, 49 } },
    { "Third Molar (Wisdom Tooth)", { 0, 8, 9, 10, 12, 24, 29 } },
    { "Incisor (Righ Lower Central)", { 16, 22, 23, 24, 42, 46 } },
    { "Second Incisor (Righ Lower Lateral)", { 16, 22, 23, 24, 42, 46 } },
    { "Canine (Right Lower Cuspid)", { 11, 12, 13, 22, 28, 30, 41 } },
    { "First Premolar (Right Lower Biscupid)", { 11, 12, 22, 24, 40 } },
    { "Second Premolar (Right Lower Biscupid)", { 1, 15, 24, 40 } },
    { "First Molar (Right Lower)", { 5, 6, 7, 14, 14, 26 } },
    { "Second Molar (Right Lower)", { 5, 6, 7, 24, 26, 28, 30, 31 } },
    { "Third Molar (Wisdom Tooth)", { 0, 5, 8, 9, 10, 24, 29, 41 } },
};

// Extra data of one tooth: meridians are rows of meridianRows and vertebrae rows of vertebraRows,
// both in male numbering.
struct ToothRow
{
    // The dental number, such as 11 or 48, not a row of a table.
    int index;
    std::initializer_list<int> meridians;
    std::initializer_list<int> vertebrae;
};

const ToothRow toothInfoRows[] = {
    { 11, { 4, 11 }, { 20, 21, 24, 25 } },
    { 12, { 11 }, { 20, 21, 24 } },
    { 13, { 2, 8 }, { 15, 16 } },
    { 14, { 7 }, { 4, 5, 6, 7, 9, 10, 23, 22 } },
    { 15, { 7 }, { 4, 5, 6, 7, 9, 10, 23, 22 } },
    { 16, { 9 }, { 17, 18, 19 } },
    { 17, { 9 }, { 17, 18, 19 } },
    { 18, { 6 }, { 6, 7, 11, 12, 24 } },
    { 21, { 4, 11 }, { 20, 21, 24, 25 } },
    { 22, { 11 }, { 20, 21, 24, 25 } },
    { 23, { 2, 8 }, { 15, 16 } },
    { 24, { 7 }, { 4, 5, 6, 7, 9, 10, 23, 22 } },
    { 25, { 7 }, { 4, 5, 6, 7, 9, 10, 23, 22 } },
    { 26, { 9 }, { 17, 18, 19 } },
    { 27, { 9 }, { 17, 18, 19 } },
    { 28, { 6 }, { 6, 7, 11, 12, 24 } },
    { 31, { 11 }, { 0, 2, 24, 25 } },
    { 32, { 11 }, { 20, 21, 24, 25 } },
    { 33, { 2, 8 }, { 15, 16 } },
    { 34, { 9 }, { 17, 18, 19 } },
    { 35, { 9 }, { 17, 18, 19 } },
    { 36, { 7 }, { 4, 5, 6, 9, 10, 23, 22 } },
    { 37, { 7 }, { 4, 5, 6, 9, 10, 23, 22 } },
    { 38, { 6 }, { 2, 7, 11, 12, 24 } },
    { 41, { 11 }, { 20, 21, 24, 25 } },
    { 42, { 11 }, { 20, 21, 24, 25 } },
    { 43, { 2, 8 }, { 15, 16 } },
    { 44, { 9 }, { 17, 18, 19 } },
    { 45, { 9 }, { 17, 18, 19 } },
    { 46, { 7 }, { 4, 5, 6, 9, 10, 23, 22 } },
    { 47, { 7 }, { 4, 5, 6, 9, 10, 23, 22 } },
    { 48, { 6 }, { 6, 7, 11, 12, 24 } },
};

// Index lists of the female tables leave out the male-only row and close the gap behind it.
std::vector<int> forSex(std::initializer_list<int> male, bool female, int maleOnly)
{
    // Order and duplicates are kept. For women with male-only row 42, { 22, 23, 24, 31, 42, 46 }
    // becomes { 22, 23, 24, 31, 45 }: 42 is dropped and 46 moves to 45. Male lists are copied
    // unchanged.
    std::vector<int> out;
    out.reserve(male.size());
    for (int i : male) {
        if (!female)
            out.push_back(i);
        else if (i != maleOnly)
            out.push_back(i > maleOnly ? i - 1 : i);
    }
    return out;
}

// Taking the array by reference keeps its size, so sizeof gives 103 here and not the size of a
// pointer.
void setName(char (&field)[103], const char *name)
{
    std::strncpy(field, name, sizeof field - 1);
    // strncpy writes no terminator when the source fills the whole count, so longer names are cut
    // to 102 characters and closed here.
    field[sizeof field - 1] = '\0';
}

// Suits only lists of organ rows, because the renumbering is fixed to MaleOnlyOrgan. Rows come by
// reference so the table keeps its length for the loop.
template<typename Row> void addGroups(std::vector<NSystem> &out, const Row &rows, bool female)
{
    for (const auto &row : rows) {
        NSystem group;
        setName(group.name, row.name);
        group.addOrgans(forSex(row.organs, female, MaleOnlyOrgan));
        out.push_back(std::move(group));
    }
}

} // namespace

void NOrgan::addFingerSector(int finger, int sector)
{
    fingersSectors.push_back({ finger, sector });
}

void NSystem::addOrgan(int organ)
{
    organs.push_back(organ);
}

// Appends to what is already there. The list must not be this group's own vector, as insert() does
// not allow a range from its own container.
void NSystem::addOrgans(const std::vector<int> &list)
{
    organs.insert(organs.end(), list.begin(), list.end());
}

// Builds all six vectors for one sex; energies stay at their defaults until calcOrgans() and
// calcSystems() run. The vectors must be distinct objects, since each one is cleared and filled
// separately.
void createOrgansAndSystems(std::vector<NOrgan> &organs, std::vector<NSystem> &systems,
                            std::vector<NSystem> &meridians, std::vector<NSystem> &doshas,
                            std::vector<NSystem> &vertebras, std::vector<NSystem> &teeth, bool female)
{
    organs.clear();
    systems.clear();
    meridians.clear();
    doshas.clear();
    vertebras.clear();
    teeth.clear();

    int row = 0;
    for (const OrganRow &src : organRows) {
        // Counts table rows including the skipped one, so 28 and 42 always mean male positions.
        // Row 28 lies before the gap and keeps its number for women.
        const int index = row++;
        if (female && index == MaleOnlyOrgan)
            continue;
        NOrgan organ;
        setName(organ.name, female && index == 28 ? "Mammary glands, Respiratory system" : src.name);
        organ.showInOrgans = src.show;
        // Steps over two numbers at a time, so each pairs list needs an even length; an odd one
        // would read past its end.
        for (auto it = src.pairs.begin(); it != src.pairs.end(); it += 2)
            organ.addFingerSector(it[0], it[1]);
        organs.push_back(std::move(organ));
    }

    addGroups(systems, systemRows, female);
    addGroups(meridians, meridianRows, female);
    addGroups(doshas, doshaRows, female);

    row = 0;
    for (const VertebraRow &src : vertebraRows) {
        const int index = row++;
        if (female && index == MaleOnlyVertebra)
            continue;
        NSystem vertebra;
        setName(vertebra.name, src.name);
        // The copied system list is already renumbered for this sex. Sending it through forSex()
        // again would shift rows behind 42 a second time, for example 44 to 43 and then to 42.
        if (src.systemRow >= 0)
            vertebra.addOrgans(systems[std::size_t(src.systemRow)].organs);
        else
            vertebra.addOrgans(forSex(src.organs, female, MaleOnlyOrgan));
        vertebras.push_back(std::move(vertebra));
    }

    addGroups(teeth, toothRows, female);
}

std::vector<ToothInfo> createToothInfo(bool female)
{
    std::vector<ToothInfo> out;
    out.reserve(std::size(toothInfoRows));
    for (const ToothRow &src : toothInfoRows) {
        ToothInfo info;
        info.index = src.index;
        // Copied as they are, because the meridian table has the same rows for both sexes.
        info.meridians.assign(src.meridians.begin(), src.meridians.end());
        // Renumbered by the vertebra gap, not the organ gap: for women the pair 23, 22 becomes
        // just 22, since L4 is dropped and L5 moves up.
        info.vertebrae = forSex(src.vertebrae, female, MaleOnlyVertebra);
        out.push_back(std::move(info));
    }
    return out;
}
