#pragma once

// Raised to end an action after the user has been told why it failed: whoever catches it reports
// nothing more.

#include <stdexcept>

class CUserException : public std::runtime_error {
public:
    CUserException() : std::runtime_error("the action was ended after a message to the user") {}
};
