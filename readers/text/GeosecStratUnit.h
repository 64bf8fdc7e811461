#pragma once

#include <string>

// One unit of a Geosec stratigraphic column as the file gives it. The
// colour numbers are Geosec colour numbers (impGeosecReader turns them into
// packed colours); the fields marked "kept" are read and not used.
struct GeosecStratUnit
{
    std::string name;
    double thickness = 0.0;
    // Geosec fill pattern number.
    int pattern = 0;
    int second = 0; // kept
    int colour = 0;
    int backgroundColour = 0;
    int third = 0; // kept
    std::string word1; // kept
    std::string word2; // kept
    // The age text; its leading number is the age.
    std::string age;
    int trailing1 = 0; // kept
    int trailing2 = 0; // kept
};
