#pragma once

/// Adds the bootstrap, the service host and the game clock to the scene being built.
void AddInfrastructure();
