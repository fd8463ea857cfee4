#include "design/bindings.h"
#include "design/controls.h"
#include "design/texts.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

struct Rounding
{
    int twips;
    int pixels;
};

class ToPixels : public testing::TestWithParam<Rounding>
{
};

} // namespace

// Twips become pixels to the nearest, as the window places its controls: a reference that
// truncated put 1000 twips at 66 pixels.
TEST_P(ToPixels, RoundsToTheNearest)
{
    EXPECT_EQ(design::toPixels(GetParam().twips), GetParam().pixels);
}

INSTANTIATE_TEST_SUITE_P(Twips, ToPixels,
    testing::Values(Rounding { 0, 0 }, Rounding { 7, 0 }, Rounding { 8, 1 }, Rounding { 15, 1 },
        Rounding { 1000, 67 }, Rounding { 9705, 647 }, Rounding { 9240, 616 }));

// The look-ups a front end builds on, with the examples their comments give.
TEST(Description, LooksUpControlsAndWhatTheyStandFor)
{
    const design::Control* option = design::find("Option10");
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->container, "Frame2");
    EXPECT_EQ(design::containerOf(*option), design::find("Frame2"));
    EXPECT_EQ(design::containerOf(*design::find("Option3")), nullptr);
    EXPECT_EQ(design::find("Option15"), nullptr);

    EXPECT_EQ(design::fieldBox(calc::Field::Text2).label->caption, "Potenza Watt");
    EXPECT_EQ(design::commandButton(calc::Command::Corrente).button->name, "Command6");
    EXPECT_EQ(design::voltageGroup.optionOf(calc::VoltageChoice::V24).caption, "24 V");
    EXPECT_EQ(design::systemGroup.optionOf(calc::SystemKind::Monofase).name, "Option1");
}

TEST(Description, NamesTheLegendsOfTheThreeGroups)
{
    EXPECT_EQ(design::voltageGroup.legend, "Tensione");
    EXPECT_EQ(design::powerFactorGroup.legend, "Cosfi");
    EXPECT_EQ(design::systemGroup.legend, "Sistema");
}

// A text box is named by its label, a Clear by the field it resets; a caption names the rest.
TEST(Description, GivesAccessibleNamesAndDescriptions)
{
    const auto& text2 = *design::find("Text2");
    const auto& command5 = *design::find("Command5");
    EXPECT_EQ(design::accessibleName(text2), "Potenza Watt");
    EXPECT_EQ(design::accessibleName(command5), "Clear");
    EXPECT_EQ(design::accessibleDescription(command5), "Riporta a 0 Potenza Watt");
    EXPECT_EQ(design::accessibleDescription(*design::find("Command1")), "");
    EXPECT_EQ(design::accessibleDescription(text2), "");
    // The length field's description is its tooltip: the rule for the length typed.
    const auto& text4 = *design::find("Text4");
    EXPECT_EQ(design::accessibleDescription(text4),
        design::toolTip(text4, calc::NumberText(calc::RegionalSettings::italian())));
}

// The length beside its field under Monofase, where the drop counts the conductor once: out and
// back. The line's own length needs no word, and no other field depends on the system.
TEST(Description, SaysWhatLengthEachSystemTakes)
{
    using calc::Field;
    using calc::SystemKind;
    EXPECT_EQ(design::systemNote(Field::Text4, SystemKind::Monofase),
        "In Monofase: l'intera lunghezza del conduttore, andata e ritorno (il doppio del "
        "percorso della linea).");
    EXPECT_EQ(design::systemNote(Field::Text4, SystemKind::Trifase), "");
    for (const Field field : { Field::Text1, Field::Text2, Field::Text3, Field::Text5 })
        EXPECT_EQ(design::systemNote(field, SystemKind::Monofase), "");
}

// An out-of-date result names the buttons to press again, in order, the one that wrote it last.
TEST(Description, SaysWhichButtonsRenewAnOutOfDateResult)
{
    using enum calc::Command;
    const std::string start = "Calcolato con dati diversi da quelli attuali: premere di nuovo ";
    EXPECT_EQ(design::outOfDateDescription({ Corrente }), start + "«Calcola Corrente».");
    EXPECT_EQ(design::outOfDateDescription({ Ampere }), start + "«Calcola Potenza».");
    EXPECT_EQ(design::outOfDateDescription({ Caduta }), start + "«Calcola CDT».");
    EXPECT_EQ(design::outOfDateDescription({ Corrente, Caduta }),
        start + "«Calcola Corrente», poi «Calcola CDT».");
    EXPECT_EQ(design::outOfDateDescription({ Ampere, Corrente, Caduta }),
        start + "«Calcola Potenza», poi «Calcola Corrente», poi «Calcola CDT».");
    EXPECT_EQ(design::outOfDateDescription({}), "");
}
