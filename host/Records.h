// The calculation records of a drawing as beamhost writes them with --records: the kernel's
// data-transport manager collects every entity its selections hand over (the beam module's:
// every beam and haunch), and each gets the record its component type's property transport
// builds for the current floor, or the text with which the transport refused it. The format is
// described in platform/README.md.
#pragma once
#include <string>

namespace beamhost {

// The records of the working drawing as JSON text, one entity a line. Called while the module
// is loaded: the transports live in its code.
std::string collectRecords();

}  // namespace beamhost
