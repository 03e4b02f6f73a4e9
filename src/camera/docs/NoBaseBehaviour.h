#pragma once

// Raised by the camera interface's raw parameter operations that have no
// base behaviour: a family whose documents are asked for them must provide
// them, so reaching the base is a fault of the caller's family, reported as
// this one typed error. what() names the operation.

#include <stdexcept>
#include <string>

class NoBaseBehaviour : public std::logic_error {
public:
    explicit NoBaseBehaviour(const std::string& operation)
        : std::logic_error(operation + " has no base behaviour")
    {
    }
};
