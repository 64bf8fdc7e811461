#pragma once

#include "import/AbstractImportSelectionInterface.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace nquarex::import {

// Asks for the importer on the console: lists the candidates numbered from
// 1 and reads the number of the one to use, 0 to cancel. With fewer than two
// candidates nothing is asked. Input that ends or is not a number counts as
// 0, so the question never repeats for ever.
class ConsoleImportSelectionInterface : public AbstractImportSelectionInterface
{
public:
    // On the standard input and output.
    ConsoleImportSelectionInterface();
    // On the given streams, which must outlive the interface.
    ConsoleImportSelectionInterface(std::istream& in, std::ostream& out);
    ~ConsoleImportSelectionInterface() override;

    // Keeps the flag, copies the names and asks.
    void init(const std::vector<std::string>& importers, bool& cancelled) override;
    int importer() const override { return m_selection; }

protected:
    void interrogate_user();

private:
    std::vector<std::string> m_importers;
    int m_selection = -1;
    bool* m_cancelled = nullptr;
    std::istream* m_in;
    std::ostream* m_out;
};

} // namespace nquarex::import
