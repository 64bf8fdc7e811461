#include "import/ConsoleImportSelectionInterface.h"

#include "import/ConsoleImportSelectionInterfaceFactory.h"

#include <iostream>

namespace nquarex::import {

namespace {

const ConsoleImportSelectionInterfaceFactory s_factory;

const char* const prompt = "File Type not recognised.\n Select a number from the list, or \"0\" to Cancel\n";

} // namespace

ConsoleImportSelectionInterfaceFactory::ConsoleImportSelectionInterfaceFactory()
    : AbstractImportSelectionInterfaceFactory("ConsoleImportSelectionInterface", false)
{
}

std::shared_ptr<AbstractImportSelectionInterface> ConsoleImportSelectionInterfaceFactory::make_product()
{
    return std::make_shared<ConsoleImportSelectionInterface>();
}

AbstractImportSelectionInterface* ConsoleImportSelectionInterfaceFactory::make_unmanaged_product()
{
    return new ConsoleImportSelectionInterface();
}

ConsoleImportSelectionInterface::ConsoleImportSelectionInterface()
    : ConsoleImportSelectionInterface(std::cin, std::cout)
{
}

ConsoleImportSelectionInterface::ConsoleImportSelectionInterface(std::istream& in, std::ostream& out)
    : m_in(&in)
    , m_out(&out)
{
}

ConsoleImportSelectionInterface::~ConsoleImportSelectionInterface() = default;

void ConsoleImportSelectionInterface::init(const std::vector<std::string>& importers, bool& cancelled)
{
    m_cancelled = &cancelled;
    m_importers = importers;
    interrogate_user();
}

void ConsoleImportSelectionInterface::interrogate_user()
{
    if (m_importers.size() < 2)
        return;
    *m_out << prompt;
    for (std::size_t n = 0; n < m_importers.size(); ++n)
        *m_out << "Number : " << n + 1 << '\t' << m_importers[n] << '\n';
    const auto read = [this] {
        long answer = 0;
        // An answer that cannot be read counts as a cancellation.
        if (!(*m_in >> answer))
            answer = 0;
        return answer;
    };
    long answer = read();
    while (answer < 0 || answer > static_cast<long>(m_importers.size())) {
        *m_out << "Sorry your response was not recognised...\n" << prompt;
        answer = read();
    }
    m_out->flush();
    m_selection = static_cast<int>(answer) - 1;
    if (answer == 0 && m_cancelled)
        *m_cancelled = true;
}

} // namespace nquarex::import
