// The information pop-ups of the full-scan window's pages.

#include "aurachakraspage.h"
#include "chakrainformation.h"
#include "chakrawidget.h"
#include "datafile.h"
#include "doshainformation.h"
#include "energywindow.h"
#include "lifestyleparams.h"
#include "ui_energywindow.h"

#include <QToolButton>

// Shows the explanatory pop-up of each result page: a click on a page's info button hands the
// page's tab and an HTML text to showQuickInfo. The texts are mostly fixed and translated through
// tr. The chakra and diagram pop-ups depend on how their page is set at the moment of the click,
// and the lifestyle pop-up adds a generated table. The slot names follow the pattern Qt uses to
// connect slots by object name, so a slot and its button must be renamed together.
void EnergyWindow::on_FingersInfoButton_clicked()
{
    // The adjacent literals join into one string before tr looks it up, so where the lines break
    // does not matter, but each piece must keep its trailing space or two words run together. The
    // whole joined English text is the translation key: changing even one character of it leaves
    // the translated interfaces showing English until their catalogues are updated.
    showQuickInfo(
        m_ui->FingersTab,
        tr("Here you can see the actual sectors distribution for each finger by clicking on any finger "
           "– pop-up window will appear.<br><br>The palette button in the top left corner of that "
           "pop-up window shows the raw image in grey scale. This mode has 256 grades and is more "
           "informative for visual analysis than the coloured mode, which has only 10 grades."));
}

void EnergyWindow::on_EnergyFieldInfoButton_clicked()
{
    // The inner quotation marks are escaped because they belong to the shown text. The tab name
    // inside them is plain prose, so renaming that tab means editing this text and its
    // translations as well.
    showQuickInfo(
        m_ui->EnergyFieldTab,
        tr("This tab should be used for visual assessment of the glow in order to find abnormal "
           "emissions.<br><br>The light around the body model is a projection of the sectors of the "
           "finger images; it is not an aura. The colours are artificial: the actual glow is grey "
           "scale. The raw images are on the \"Fingers\" tab (click a finger and choose the grey scale "
           "mode). They serve for structural analysis and for comparison with the manual \"Types of "
           "Lumeq/Vorx images\", which you can request from your local Lumetra distributor."));
}

void EnergyWindow::on_ChakraInfoButton_clicked()
{
    // The view flag is read at each click, so the description follows a switch between the
    // centers-only view and the full one without any stored copy. The chakra page must already be
    // built, because its widget is used without a check.
    showQuickInfo(
        m_ui->ChakrasFieldTab,
        ChakraInformation::instance()->getChakrasDescription(m_auraChakras->chakra()->onlyCenters()));
}

void EnergyWindow::on_YinYangInfoButton_clicked()
{
    // The balance is explained as a left-right difference, which is why a meridian with a single
    // hand sector has none: there is no second side to compare it with. The percent sign needs no
    // escaping, as no arguments are put into this text.
    showQuickInfo(
        m_ui->YinYangTab,
        tr("\"Yin Yang\" program is about 12 energy meridians based on the Traditional Chinese Medicine "
           "(TCM).<br><br>By TCM 6 meridians have acupuncture points on the hands and 6 on the feet, "
           "while the sector diagram is based on Su-Jok. This tab builds a bridge between the two and "
           "analyses the TCM meridians through Su-Jok points. Meridians with only one corresponding "
           "sector on the hands have no balance.<br><br>Two parameters are shown:<ul>"
           "<li><i>Energy</i> – the average energy of the meridian's sectors;</li>"
           "<li><i>Balance</i> – the difference between the left and the right sectors, in %.</li>"
           "</ul>"));
}

void EnergyWindow::on_DoshasInfoButton_clicked()
{
    // The text comes from the shared dosha information object and takes nothing from the shown
    // scan, so the pop-up needs no loaded document.
    showQuickInfo(m_ui->DoshasTab, DoshaInformation::instance()->getDoshasDescription());
}

void EnergyWindow::on_LifestyleInfoButton_clicked()
{
    // Only the prose goes through tr. The norms are kept out of it, so a changed norm does not
    // alter the translation key. The closing line break makes the table start on its own line.
    const QString text = tr(
        "More than 30 years of research and application of Vorx technology have shown that the vast majority "
        "of people show similar deviations in the energy state of organs and systems that are directly "
        "related to the lifestyle they have.<br><br>Six key areas of life affect the energy state most: "
        "<ul><li>nutrition;</li><li>sleeping regime;</li><li>hormonal (sexual) activity;</li>"
        "<li>environment;</li><li>physical activity (dan tien state);</li>"
        "<li>psychology / state of consciousness.</li></ul>Each area is linked to organs, systems and "
        "integral parameters. Click a sphere to see its description.<br><br>"
        "The table below shows the norms for each area of life:<br>");
    // The table comes from a static function of the lifestyle parameters, not from the scan's own
    // object, so this works with no document loaded.
    showQuickInfo(m_ui->LifestyleTab, text + LifestyleParams::normsTable());
}

void EnergyWindow::on_EnneagramInfoButton_clicked()
{
    // The list tags sit inside the translated string, so a translation has to carry the same
    // markup for the three groups to show as a list.
    showQuickInfo(
        m_ui->EnneagramTab,
        tr("Enneagram of Personality in Lumetra<br><br>The Enneagram is a system of personality typology "
           "that classifies human personality into nine distinct types, each with its own core "
           "motivations, fears, desires, and behavioral patterns.<br><br>The word comes from the Greek "
           "<i>ennea</i> (nine) and <i>gramma</i> (something written or drawn). The types form three "
           "centres of intelligence:<ul><li>heart types 2, 3, 4 (emotional);</li>"
           "<li>head types 5, 6, 7 (intellectual);</li><li>body types 8, 9, 1 (instinctual).</li></ul>"
           "The analysis focuses on the seven types 1 to 7."));
}

void EnergyWindow::on_TeethInfoButton_clicked()
{
    showQuickInfo(
        m_ui->TeethTab,
        tr("The connection between oral health and the rest of the body is often illustrated through a "
           "tooth-organ or meridian chart.<br><br>Rooted in Eastern medicine and acupuncture, such charts "
           "link each tooth to organs through the meridians and the nervous system. They are not "
           "diagnostic tools: an infection or imbalance of an organ may show in its tooth, and the "
           "reverse."));
}

void EnergyWindow::on_VertebrasInfoButton_clicked()
{
    // The closing sentence ties this page's energy norms to those of the other tabs, so a norm
    // that came to differ for vertebrae would make it untrue.
    showQuickInfo(
        m_ui->VertebrasTab,
        tr("Vertebrae, nerves and acupuncture points/meridians are interconnected according to TCM and "
           "some modern integrative medicine disciplines.<br><br>Acupuncture points correspond to spinal "
           "nerve segments through somatic-visceral reflexes: each organ is connected to specific spinal "
           "segments, and points near a vertebra may affect the organs innervated there. So each "
           "vertebra is linked to points and organs, and this tab links the organ energies to the "
           "vertebrae. The Energy norms are the same as on all other tabs."));
}

void EnergyWindow::on_DiagramInfoButton_clicked()
{
    // One page serves two diagrams, and the state of the area button picks the text: checked
    // explains the area values, anything else the energy values. Both pop-ups use the same tab, so
    // only the content differs.
    if (m_ui->AreaDiagramButton->isChecked()) {
        // The bounds are written with entities because a bare angle bracket could be taken for the
        // start of a tag. By these ranges a diagram average of -1.2 reads as low and one of 0.3 as
        // normal.
        showQuickInfo(
            m_ui->DiagramTab,
            tr("Value for each organ and system is based on Area parameter of glow: ratio between the "
               "calibration "
               "cylinder and finger glow.<br><br>A disbalance between the left and the right diagram may "
               "mean a "
               "temporary reaction to stress, recovery or a beginning illness. More problematic sectors on "
               "the "
               "right diagram point to problems on the conscious level, more on the left to problems on the "
               "subconscious level.<br><br>The HS parameter (Integral Area) equals the average value of the "
               "diagram:<ul><li><i>Very Low Integral Area</i> [-2.0&gt;-3.0]</li>"
               "<li><i>Low Integral Area</i> [-0.6&gt;-2.0]</li><li><i>Normal Integral Area</i> "
               "[-0.6&gt;1.0]</li>"
               "<li><i>High Integral Area</i> [1.0&lt;2.0]</li><li><i>Very High Integral Area</i> "
               "[2.0&lt;3.0]</li>"
               "</ul>"));
    } else {
        // The button name stands between guillemets given as escapes, which keeps the source
        // independent of the file's encoding there. The name is copied into the text, so a renamed
        // button needs this string changed too.
        showQuickInfo(
            m_ui->DiagramTab,
            tr("Value for each organ and system is based on Energy parameter (Area * Intensity * Correction "
               "coefficient).<br><br>The values are those of the \"Balance\" and \"Organs energy\" tabs. "
               "Compare "
               "the left and the right diagram as on the area diagram: a disbalance may mean a temporary "
               "reaction "
               "to stress, recovery, a beginning illness, or problems on the conscious (right) or "
               "subconscious "
               "(left) level. Look for the highest and the lowest organs, and compare scans in the compare "
               "mode.<br><br>The \u00abShow Area diagram\u00bb button overlays both diagrams to find the "
               "biggest and "
               "the smallest (or negative) gaps.<br><br>The Energy Reserve percentage is experimental and "
               "has no "
               "norms yet."));
    }
}

void EnergyWindow::on_BalanceInfoButton_clicked()
{
    // The 20% and 40% limits are words here and are not read from the balance widget, so a change
    // of limit in the chart has to be repeated in this text. By them a 15% imbalance is normal,
    // 30% is highlighted, and 45% matters even in one scan.
    showQuickInfo(
        m_ui->BalanceTab,
        tr("List of organs and systems that have sectors on both hands.<br><br>Dimmed columns mean an "
           "imbalance below 20% (normal), highlighted columns an imbalance over 20%. A temporary "
           "imbalance is a normal adaptation: look for columns that are imbalanced in several scans (one "
           "scan in four may be a temporary adaptation). An imbalance over 40% is significant even in "
           "one scan (its value is on the \"Organs energy\" tab).<br><br><i>Hint:</i> concentrate on at "
           "most 3 of the most imbalanced organs."));
}

void EnergyWindow::on_OrgansEnergyInfoButton_clicked()
{
    // The button is named after the organs energy, but its page is the screening tab, so the
    // pop-up goes over that one. The text explains how to read a row: left square and first value
    // are the energy, right square and second value the balance.
    showQuickInfo(
        m_ui->ScreenTab,
        tr("Full list of organs and systems and corresponding Energy and Balance levels.<br><br>The "
           "values equal those of the \"Balance\" tab and the \"Energy reserve\" diagrams, plus the "
           "averages of the systems. The left square shows the Energy, the right square the Balance; "
           "the values follow the name in brackets in the same order. Most digestive organs have sectors "
           "on one hand only and therefore show the Energy alone."));
}

void EnergyWindow::on_AnalysisInfoButton_clicked()
{
    // The bands are fixed text, not taken from the parameters that are drawn, so they must be kept
    // in step by hand. For example, a stress index of 3.5 falls under increased, a body energy of
    // 50 under optimal and a reserve of 70% under normal. The zero bottom margin keeps the first
    // sentence close to its list.
    showQuickInfo(
        m_ui->AnalysisTab,
        tr("<p style=\"margin-bottom: 0;\">The <b>stress index</b> is calculated using a set of Lumetra "
           "parameters "
           "and characterizes the level of physiological stress.</p><ul><li><i>Calm</i> [0.0 &gt; 2.0]</li>"
           "<li><i>Optimal</i> [2.0 &gt; 3.0]</li><li><i>Increased</i> [3.0 &gt; 4.0]</li>"
           "<li><i>High</i> [4.0 &gt; 6.0]</li><li><i>Very high</i> [6.0 &gt; 8.0]</li>"
           "<li><i>Excessive</i> [8.0 &gt; 10.0]</li></ul>"
           "<b>Energy</b> – the energy of the whole body:<ul><li><i>Low</i> [0 - 20]</li>"
           "<li><i>Decreased</i> [20 - 40]</li><li><i>Optimal</i> [40 - 60]</li><li><i>Heightened</i> [60 - "
           "80]</li>"
           "<li><i>High</i> [80 - 100]</li></ul>"
           "<b>Balance sympathetic/parasympathetic</b> (×10<sup>-2</sup> Joules) – the energy "
           "difference "
           "of the left and the right side:<ul><li><i>Optimal</i> [0 - 1.5]</li><li><i>Medium</i> [1.5 - "
           "2.3]</li>"
           "<li><i>High</i> [&gt; 2.3]</li></ul>"
           "<b>Resilience</b> – the ability to recover after stress:<ul><li><i>Optimal</i> [&gt; "
           "50%]</li>"
           "<li><i>Low</i> [&lt; 50%]</li></ul>"
           "<b>Energy Reserve</b> – the energy the body can draw on:<ul><li>[&lt; 20%] <i>low "
           "level</i></li>"
           "<li>[20 - 40%] <i>lowered level</i></li><li>[41 - 60%] <i>averaged level</i></li>"
           "<li>[61 - 80%] <i>normal level</i></li><li>[&gt; 80%] <i>high level</i></li></ul>"));
}

void EnergyWindow::on_BiorhytmsInfoButton_clicked()
{
    // The text states when the tab is hidden, but nothing here checks for a birth date; that rule
    // is applied elsewhere, and this sentence has to follow it if it changes.
    showQuickInfo(
        m_ui->BiorhytmsTab,
        tr("This graph is dependent on the date of birth as all 3 biorhythms – physical, emotional "
           "and intellectual, are calculated from this date.<br><br>Without a date of birth on the card "
           "the Biorhythms tab is not shown. Each cycle has its own wavelength. You can choose the months "
           "of the forecast. Days when all three cycles are at the bottom may be difficult for the "
           "person."));
}
