#pragma once

#include <QString>

#include <string>
#include <vector>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QRadioButton;

// The controls and the unit bookkeeping that the two import unit selectors
// share: the xy frame with its label and list, the z label and list, and the
// depth and elevation buttons, built into the selector's group box, which owns
// them. Every item of a list stands for one unit code of rkUnits; a code a list
// does not offer selects "Metres". The selector classes supply the item texts,
// translated in their own context, and emit their own signals. GUI thread only.
class ImportUnitSelectorForm
{
public:
    struct Unit
    {
        int code;
        QString text;
    };
    struct Texts
    {
        QString xyLabel;
        QString zLabel;
        QString depth;
        QString elevation;
        std::vector<Unit> xyUnits;
        std::vector<Unit> zUnits;
    };

    static constexpr int depthCode = 128;
    static constexpr int elevationCode = 64;

    // Titles the box "Units" and lays the controls out in it.
    ImportUnitSelectorForm(QGroupBox* box, const Texts& texts);

    int xyUnit() const;
    int zUnit() const;
    // 128 when "Depth" is checked, otherwise 64.
    int zDirection() const;
    bool isDepth() const;
    // Select the item of a code, with the list's signals blocked.
    void setXYUnit(int code);
    void setZUnit(int code);
    // "Depth" for 128, "Elevation" for any other code, with the buttons'
    // signals blocked.
    void setZDirection(int code);

    void enableElevationDepth(bool on);
    void showXYSelector(bool on);
    bool xySelectorShown() const;
    // Puts "Decimetres" ahead of both lists once; the current unit stays.
    void useDecimetres();
    bool decimetresInUse() const { return m_useDecimetres; }

    // The user chose the z item at `index`: a time unit checks "Depth". Returns
    // the position in the list without "Decimetres" (-1 for "Decimetres").
    int zUnitChosen(int index);

    // The group key + "_units" of the default settings store.
    void readSettings(const std::string& key);
    void writeSettings(const std::string& key) const;

    QFrame* xyUnitsFrame;
    QLabel* xyUnitsLabel;
    QComboBox* xyUnitsCombo;
    QLabel* zLabel;
    QComboBox* zUnitCombo;
    QRadioButton* depthRB;
    QRadioButton* elevationRB;

private:
    static void selectCode(QComboBox* combo, const std::vector<int>& codes, int code);
    static int codeAt(const std::vector<int>& codes, int index);

    bool m_useDecimetres = false;
    std::vector<int> m_xyCodes;
    std::vector<int> m_zCodes;
};
