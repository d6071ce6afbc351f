// Keeps app_lib non-empty before the app has sources of its own.
