// Tonescribe's resources: the "&Display" menu, the toolbar with its picture
// strip, the accelerator table, the string table, the icon and the version
// record, all under resource number 128. Register them once, before the
// application's InitInstance. User-interface thread.
#pragma once

void RegisterTonescribeResources();
