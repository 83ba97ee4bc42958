// Setters of the application's entities check the write open as the host's own setters do
// (AcDbObject::assertWriteEnabled): a change made through an open for read would skip what the
// close after a write keeps current (the spatial index). Such a call is a fault of its caller, so
// the check is an assertion: it fails the run (the host exits non-zero, naming the setter) and
// throws std::logic_error, so that the change never happens and the crash guard ends the command.
// An object in no database (being built) may be set freely.
#pragma once

class AcDbObject;

void KxAssertWriteOpen(const AcDbObject* obj, const char* setter);
