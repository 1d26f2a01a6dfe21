#pragma once

// Installs the hotel: the economy's port it fills (the guests controller a bought recipe asks for a guest).
void InstallHotel();
