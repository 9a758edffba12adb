#include "platform/framework/present/DisplayServer.h"

// A Windows session always has its desktop, and Qt's Windows platform paints
// a raster window through GDI without loading OpenGL: there is nothing to
// find, nothing to ask of Qt, and no message of its to take over.
bool DisplayServer::Find(std::string& /*why*/) {
    return true;
}

void DisplayServer::AvoidOpenGL() {}

DisplayServer::Verdict DisplayServer::Judge(const char* /*category*/, const QString& /*text*/) {
    return Verdict::Pass;
}
