def record_track(*a): pass
