#pragma once

#include "housekeeping/AbstractController.h"

namespace nquarex::exports {

// Makes the save manager when the controllers are made at start, before the
// main window builds its menus, so that every program that loads the save
// framework offers Save, Save As, Save Copy As and Save Image. It keeps no
// state; the manager lives on until the ordered destruction at exit.
class SaveController : public housekeeping::AbstractController
{
    Q_OBJECT

public:
    SaveController();
    ~SaveController() override;
};

} // namespace nquarex::exports
