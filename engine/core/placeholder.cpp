// Replaced as the core module grows.
